import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.IndicatorItem {
    id: root

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight * 2

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // The pieces read the indicator's theme: theirs would inherit the same colour set, in the
    // same window and enabled state, and a theme object of their own costs more than the
    // read. For the same reason the separator colour is asked for once, here, for the track
    // and the handle: Impl.Theme answers for the theme of the item that asks, and would
    // attach one to a piece that asked for itself.
    readonly property color __separatorColor: Impl.Theme.separatorColor()

    Impl.StandardRectangle {
        id: background
        anchors.fill: parent
        anchors.margins: Math.floor(root.height / 6)
        radius: height / 2
        color: root.Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.__separatorColor
    }

    // Anchored to the handle's centre, so it follows every movement of the handle. Its
    // rectangle exists only while it shows (the switch is on, or the handle is dragged).
    Loader {
        id: fillEffectRect
        anchors.left: background.left
        anchors.right: handle.horizontalCenter
        anchors.top: background.top
        anchors.bottom: background.bottom
        visible: width > handle.width / 2
        active: visible
        sourceComponent: Impl.StandardRectangle {
            radius: height / 2
            color: root.Tessaro.Theme.alternateBackgroundColor
            border.width: Impl.Units.smallBorder
            border.color: root.Tessaro.Theme.focusColor
        }
    }

    Impl.ParentThemeFace {
        id: handle

        // Off until creation completes, so a switch created checked does not slide.
        property bool loaded: false

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Anchoring to the centre of an odd-sized handle keeps the half pixel.
        anchors.alignWhenCentered: false
        width: height
        radius: height / 2

        Behavior on x {
            enabled: handle.loaded
            SmoothedAnimation {
                duration: Tessaro.Units.shortDuration
            }
        }
        x: Math.max(0, Math.min(root.width - height, root.control.visualPosition * root.width - height / 2))

        down: root.control.down
        visualFocus: root.control.visualFocus
        highlightBorder: root.control.down || root.control.visualFocus || root.control.hovered
        idleBorderColor: root.__separatorColor
        border.width: Impl.Units.smallBorder

        Component.onCompleted: loaded = true
    }
}
