import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Item {
    id: root

    property QtObject button: null
    property bool mirrored: false
    property int alignment: Qt.AlignLeft
    property bool leftAligned: alignment === Qt.AlignLeft
    property bool rightAligned: alignment === Qt.AlignRight
    property real leftRadius: __atLeftEdge ? Impl.Units.smallRadius : 0
    property real rightRadius: __atRightEdge ? Impl.Units.smallRadius : 0

    readonly property bool __atLeftEdge: (leftAligned && !mirrored) || (rightAligned && mirrored)
    readonly property bool __atRightEdge: (rightAligned && !mirrored) || (leftAligned && mirrored)
    readonly property bool __highlighted: button !== null && (button.pressed || button.hovered)

    // A spin box that drops its indicator takes it out of its item tree: no parent then.
    x: __atLeftEdge || !parent ? 0 : parent.width - width
    height: parent ? parent.height : 0
    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    // On the inner side, between the face and the text.
    Impl.StandardRectangle {
        id: separator
        width: Impl.Units.smallBorder
        x: root.__atLeftEdge ? root.width - width : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Tessaro.Units.smallSpacing
        anchors.bottomMargin: Tessaro.Units.smallSpacing

        Impl.ColorFade on color {
            enabled: root.__highlighted
        }
        color: root.__highlighted ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
    }

    Impl.PressedFill {
        Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false

        pressed: root.button !== null && root.button.pressed
        anchors.fill: parent
        color: Tessaro.Theme.alternateBackgroundColor
        topLeftRadius: root.leftRadius
        bottomLeftRadius: root.leftRadius
        topRightRadius: root.rightRadius
        bottomRightRadius: root.rightRadius
        border.color: Tessaro.Theme.focusColor
        border.width: Impl.Units.smallBorder
    }

    Tessaro.Icon {
        anchors.centerIn: parent
        implicitWidth: Tessaro.Units.iconSizes.sizeForLabels
        implicitHeight: Tessaro.Units.iconSizes.sizeForLabels
        source: root.leftAligned ? "arrow-down" : "arrow-up"
    }
}
