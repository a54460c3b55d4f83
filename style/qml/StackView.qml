import QtQuick
import QtQuick.Templates as T

// Pages slide side by side across the whole width, in a fixed time that does not follow
// the user's animation speed; mirrored layouts slide the other way. Out of every window (in a
// closed pop-up) the pages take their places at once: an animator started there waits for a
// window, keeping the view busy and the animation clock ticking.
T.StackView {
    id: control

    pushEnter: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    pushExit: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    popEnter: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: (control.mirrored ? -1 : 1) * -control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    popExit: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    replaceEnter: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: (control.mirrored ? -1 : 1) * control.width
            to: 0
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
    replaceExit: Transition {
        enabled: !!control.Window.window
        XAnimator {
            from: 0
            to: (control.mirrored ? -1 : 1) * -control.width
            duration: 400
            easing.type: Easing.OutCubic
        }
    }
}
