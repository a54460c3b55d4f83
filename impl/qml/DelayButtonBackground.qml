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

    // The fill and its states exist only while there is progress to show.
    Loader {
        active: root.delayButton.progress > 0
        sourceComponent: Component {
            Impl.StandardRectangle {
                id: progressFillRect

                // The face and its button, reached through the loader: a component of
                // this document cannot read the document's id compiled.
                readonly property Impl.ButtonBackground face: parent ? parent.parent as Impl.ButtonBackground : null
                readonly property T.DelayButton delayButton: face ? face.control as T.DelayButton : null

                property real leftRadius: Impl.Units.smallRadius
                property real radiusThreshold: progressFillRect.face.width - leftRadius
                // The trailing corners round off only as the fill closes in on the far edge.
                property real rightRadius: width > radiusThreshold ? width - radiusThreshold : 0

                topLeftRadius: progressFillRect.delayButton.mirrored ? rightRadius : leftRadius
                bottomLeftRadius: progressFillRect.delayButton.mirrored ? rightRadius : leftRadius
                topRightRadius: progressFillRect.delayButton.mirrored ? leftRadius : rightRadius
                bottomRightRadius: progressFillRect.delayButton.mirrored ? leftRadius : rightRadius

                width: progressFillRect.delayButton.progress * progressFillRect.face.width
                x: progressFillRect.delayButton.mirrored ? (1 - progressFillRect.delayButton.progress) * progressFillRect.face.width : 0
                y: 0
                height: progressFillRect.face.height
                visible: width > 0

                color: Tessaro.Theme.alternateBackgroundColor
                border.color: Tessaro.Theme.focusColor
                border.width: progressFillRect.face.border.width

                // A fill narrower than its corner radius is kept clear of the face's
                // rounded corners by drawing it shorter.
                states: [
                    State {
                        name: "normalHeight"
                        when: progressFillRect.width >= progressFillRect.leftRadius
                        PropertyChanges {
                            target: progressFillRect
                            y: 0
                            height: progressFillRect.face.height
                        }
                    },
                    State {
                        name: "reducedHeight"
                        when: progressFillRect.width < progressFillRect.leftRadius
                        PropertyChanges {
                            target: progressFillRect
                            y: progressFillRect.leftRadius / 2
                            height: progressFillRect.face.height - progressFillRect.leftRadius
                        }
                    }
                ]

                transitions: Transition {
                    to: "normalHeight"
                    // The time the fill takes, at the pressing rate, to advance by one radius.
                    NumberAnimation {
                        property: "height"
                        duration: Impl.Units.duration(progressFillRect.delayButton.delay * (progressFillRect.leftRadius / progressFillRect.face.width))
                    }
                    // Not an animator, which waits for a window while a closed pop-up holds
                    // the button out of every one, keeping the animation clock ticking.
                    NumberAnimation {
                        target: progressFillRect
                        property: "y"
                        duration: Impl.Units.duration(progressFillRect.delayButton.delay * (progressFillRect.leftRadius / progressFillRect.face.width))
                    }
                }
            }
        }
    }
}
