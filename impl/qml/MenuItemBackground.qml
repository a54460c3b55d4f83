import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.DecorationLoader {
    id: root

    required property T.MenuItem control

    property bool isInListView: control.ListView.view !== null
    property bool listViewHasHighlight: isInListView && control.ListView.view.highlight !== null
    property color normalColor: Qt.rgba(Tessaro.Theme.backgroundColor.r, Tessaro.Theme.backgroundColor.g,
                                        Tessaro.Theme.backgroundColor.b, 0)
    property bool highlightBackground: control.down || control.highlighted

    // The usual rectangle properties, for code that reads the background as a rectangle.
    property color color: highlightBackground ? Tessaro.Theme.alternateBackgroundColor : normalColor
    property real radius: Impl.Units.smallRadius
    property QtObject border: QtObject {
        property real width: root.highlightBackground ? Impl.Units.smallBorder : 0
        property color color: Tessaro.Theme.focusColor
    }

    // Keep the rectangle while a fade runs, so the fade is not cut off.
    property bool backgroundAnimationRunning: false
    property bool borderAnimationRunning: false

    // A list view that draws its own highlight marks the row instead.
    visible: (highlightBackground || backgroundAnimationRunning || borderAnimationRunning) && !listViewHasHighlight
    active: visible

    // A rectangle destroyed mid-fade never reports the end of its fades.
    onItemChanged: {
        if (item === null) {
            backgroundAnimationRunning = false;
            borderAnimationRunning = false;
        }
    }

    sourceComponent: Component {
        Impl.StandardRectangle {
            id: mainBackground

            readonly property bool isCurrentItem: root.isInListView && root.control.ListView.isCurrentItem
            readonly property int currentIndex: root.isInListView ? root.control.ListView.view.currentIndex : 0
            readonly property real topRadius: !root.isInListView || (isCurrentItem && currentIndex === 0) ? radius : 0
            readonly property real bottomRadius: !root.isInListView
                || (isCurrentItem && currentIndex === root.control.ListView.view.count - 1) ? radius : 0

            implicitHeight: Impl.Units.mediumControlHeight
            radius: root.radius
            topLeftRadius: topRadius
            topRightRadius: topRadius
            bottomLeftRadius: bottomRadius
            bottomRightRadius: bottomRadius

            // Fades into the highlight, snaps back out of it. Reading targetValue judges each
            // change by the condition as it arrives, whatever the order of the bindings.
            Behavior on color {
                enabled: targetValue !== undefined && root.highlightBackground
                ColorAnimation {
                    duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                    easing.type: Easing.OutCubic
                    onRunningChanged: root.backgroundAnimationRunning = running
                }
            }
            Behavior on border.color {
                enabled: targetValue !== undefined && root.highlightBackground
                ColorAnimation {
                    duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                    easing.type: Easing.OutCubic
                    onRunningChanged: root.borderAnimationRunning = running
                }
            }

            color: root.color
            border.width: root.border.width
            border.color: root.border.color
        }
    }
}
