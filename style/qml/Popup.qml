import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Popup {
    id: control

    padding: Impl.Units.veryLargeSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Number animations of the pop-up's opacity, not animators: on Qt 6.4 a pop-up does not
    // wait for an animator in its transitions, so it would close at once, with no fade.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
        }
    }

    background: Impl.StandardRectangle {
        radius: Impl.Units.smallRadius
        color: Tessaro.Theme.backgroundColor
        // A dimmed scene sets the pop-up apart already.
        border.width: control.dim ? 0 : Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()

        // Its parent is this surface (no id in a deferred slot).
        Impl.MediumShadow {
            radius: (parent as Rectangle).radius
        }
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
