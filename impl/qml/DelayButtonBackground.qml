import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the delay button: the push button's face, and over it the fill that grows
// with the button's progress.
Impl.ButtonBackground {
    id: root

    // The control as a delay button, for its progress and delay.
    readonly property T.DelayButton delayButton: control as T.DelayButton

    Impl.StandardRectangle {
        id: progressFillRect

        property real leftRadius: Units.smallRadius
        property real radiusThreshold: root.width - leftRadius
        // The trailing corners round off only as the fill closes in on the far edge.
        property real rightRadius: width > radiusThreshold ? width - radiusThreshold : 0

        topLeftRadius: root.delayButton.mirrored ? rightRadius : leftRadius
        bottomLeftRadius: root.delayButton.mirrored ? rightRadius : leftRadius
        topRightRadius: root.delayButton.mirrored ? leftRadius : rightRadius
        bottomRightRadius: root.delayButton.mirrored ? leftRadius : rightRadius

        width: root.delayButton.progress * root.width
        x: root.delayButton.mirrored ? (1 - root.delayButton.progress) * root.width : 0
        y: 0
        height: root.height
        visible: width > 0

        color: Tessaro.Theme.alternateBackgroundColor
        border.color: Tessaro.Theme.focusColor
        border.width: root.border.width

        // A fill narrower than its corner radius is kept clear of the face's
        // rounded corners by drawing it shorter.
        states: [
            State {
                name: "normalHeight"
                when: progressFillRect.width >= progressFillRect.leftRadius
                PropertyChanges {
                    target: progressFillRect
                    y: 0
                    height: root.height
                }
            },
            State {
                name: "reducedHeight"
                when: progressFillRect.width < progressFillRect.leftRadius
                PropertyChanges {
                    target: progressFillRect
                    y: progressFillRect.leftRadius / 2
                    height: root.height - progressFillRect.leftRadius
                }
            }
        ]

        transitions: Transition {
            to: "normalHeight"
            // The time the fill takes, at the pressing rate, to advance by one radius.
            NumberAnimation {
                property: "height"
                duration: Units.duration(root.delayButton.delay * (progressFillRect.leftRadius / root.width))
            }
            // Not an animator, which waits for a window while a closed pop-up holds the
            // button out of every one, keeping the animation clock ticking.
            NumberAnimation {
                target: progressFillRect
                property: "y"
                duration: Units.duration(root.delayButton.delay * (progressFillRect.leftRadius / root.width))
            }
        }
    }
}
