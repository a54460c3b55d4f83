import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the delay button: the push button's face, and over it the fill that grows
// with the button's progress.
Impl.ButtonBackground {
    id: root

    // The fill and its states exist only while there is progress to show.
    Loader {
        active: (root.control as T.DelayButton).progress > 0
        sourceComponent: Component {
            Impl.StandardRectangle {
                id: progressFillRect

                // The part of the face that the fill covers. The template keeps its progress
                // within 0..1; one an application sets beyond that covers the whole face, so the
                // fill never leaves it nor takes a size without bound, which cannot be drawn.
                readonly property real coveredPart: (root.control as T.DelayButton).progress > 0
                                                    ? Math.min((root.control as T.DelayButton).progress, 1) : 0
                property real leftRadius: Impl.Units.smallRadius
                property real radiusThreshold: root.width - leftRadius
                // The trailing corners round off only as the fill closes in on the far edge.
                property real rightRadius: width > radiusThreshold ? width - radiusThreshold : 0

                topLeftRadius: root.control.mirrored ? rightRadius : leftRadius
                bottomLeftRadius: root.control.mirrored ? rightRadius : leftRadius
                topRightRadius: root.control.mirrored ? leftRadius : rightRadius
                bottomRightRadius: root.control.mirrored ? leftRadius : rightRadius

                width: coveredPart * root.width
                x: root.control.mirrored ? (1 - coveredPart) * root.width : 0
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
                    // On Qt 6.4 an animator of no duration never writes its value, and one
                    // started out of every window (in a closed pop-up) waits for a window,
                    // keeping the animation clock ticking: the fill then takes its height
                    // at once.
                    enabled: settle.duration > 0 && !!root.control.Window.window
                    // The time the fill takes, at the pressing rate, to advance by one radius.
                    NumberAnimation {
                        property: "height"
                        duration: settle.duration
                    }
                    YAnimator {
                        id: settle
                        target: progressFillRect
                        duration: Impl.Units.duration((root.control as T.DelayButton).delay
                                                      * (progressFillRect.leftRadius / root.width))
                    }
                }
            }
        }
    }
}
