import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Content of the progress bar: the fill up to the position, or travelling stripes while the
// progress is indeterminate.
Item {
    id: content

    property T.ProgressBar control

    implicitWidth: 200
    implicitHeight: Impl.Units.grooveHeight
    clip: true

    Impl.StandardRectangle {
        id: progressFill

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: content.control.position * content.width
        visible: !content.control.indeterminate && width > 0
        radius: Impl.Units.grooveHeight / 2
        color: Tessaro.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Tessaro.Theme.focusColor
    }

    // Built only while indeterminate in a shown bar: one stripe period wider than the content
    // and moved by one period over and over, the stripes seem to travel without end while none
    // is ever created or destroyed.
    Loader {
        active: content.control.indeterminate && content.visible
        sourceComponent: Item {
            id: indeterminateFill

            // Inside the groove's border, where the background has one.
            readonly property Rectangle __background: content.control.background as Rectangle
            readonly property real __backgroundBorderWidth: !!__background ? __background.border.width : 0
            readonly property real __segmentLength: 14

            // The loader at the content's origin takes this item's size.
            y: __backgroundBorderWidth
            height: content.height - 2 * __backgroundBorderWidth
            width: content.width + 2 * __segmentLength
            x: -2 * __segmentLength
            clip: true

            Row {
                id: stripes
                anchors.fill: parent
                spacing: indeterminateFill.__segmentLength

                Repeater {
                    model: Math.round(stripes.width / (2 * indeterminateFill.__segmentLength))

                    Impl.StandardRectangle {
                        height: stripes.height
                        implicitWidth: indeterminateFill.__segmentLength
                        radius: Impl.Units.grooveHeight / 2
                        color: Tessaro.Theme.alternateBackgroundColor
                    }
                }
            }

            NumberAnimation {
                target: indeterminateFill
                property: "x"
                from: -2 * indeterminateFill.__segmentLength
                to: 0
                // Saturates rather than wrapping past the largest duration.
                duration: Math.min(3 * Tessaro.Units.veryLongDuration, 2147483647)
                loops: Animation.Infinite
                // Only in a shown window, and not while the user has switched animations off
                // (the very long duration is then 2 ms or less).
                running: indeterminateFill.Window.visibility !== Window.Hidden
                         && Tessaro.Units.veryLongDuration > 2
            }
        }
    }
}
