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
        // A piece that outlives its bar shows nothing.
        width: !!content.control ? content.control.position * content.width : 0
        visible: !!content.control && !content.control.indeterminate && width > 0
        radius: Impl.Units.grooveHeight / 2
        color: Tessaro.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Tessaro.Theme.focusColor
    }

    // Built only while indeterminate in a shown bar: one stripe period wider than the content
    // and moved by one period over and over, the stripes seem to travel without end while none
    // is ever created or destroyed.
    Loader {
        active: !!content.control && content.control.indeterminate && content.visible
        sourceComponent: Item {
            id: indeterminateFill

            // Inside the groove's border, where the background has one.
            readonly property Rectangle __background: !!content.control ? content.control.background as Rectangle : null
            readonly property real __backgroundBorderWidth: !!__background ? __background.border.width : 0
            readonly property real __segmentLength: 14
            // The stripes cover the content, but never more than its window can show: a bar far
            // wider than its window would otherwise hold a stripe for every period of its width.
            readonly property real __shownWidth: Math.min(content.width, Window.width + 2 * __segmentLength)
            readonly property bool __widerThanShown: content.width > __shownWidth

            // Where a bar wider than its window is seen, to a whole number of periods, so the
            // stripes lie where they would lie on a band as wide as the bar.
            function __shownStart(): real {
                const period = 2 * __segmentLength
                const left = -content.mapToItem(null, 0, 0).x
                if (!isFinite(left) || left <= 0)
                    return 0
                return Math.floor(left / period) * period
            }
            function __follow(): void {
                parent.x = __widerThanShown ? __shownStart() : 0
            }

            // The loader at the content's origin takes this item's size.
            y: __backgroundBorderWidth
            height: content.height - 2 * __backgroundBorderWidth
            width: __shownWidth + 2 * __segmentLength
            x: -2 * __segmentLength
            clip: true

            // The shown part of a wide bar is followed as the stripes move, and as sizes change.
            onXChanged: if (__widerThanShown) __follow()
            on__ShownWidthChanged: __follow()
            Component.onCompleted: __follow()

            Row {
                id: stripes
                anchors.fill: parent
                spacing: indeterminateFill.__segmentLength

                Repeater {
                    model: Math.max(0, Math.round(stripes.width / (2 * indeterminateFill.__segmentLength)))

                    Impl.StandardRectangle {
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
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
                duration: Impl.Units.duration(3 * Tessaro.Units.veryLongDuration)
                loops: Animation.Infinite
                // Only in a shown window, and not while the user has switched animations off
                // (the very long duration is then 2 ms or less).
                running: indeterminateFill.Window.visibility !== Window.Hidden
                         && Tessaro.Units.veryLongDuration > 2
            }
        }
    }
}
