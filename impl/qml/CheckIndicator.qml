import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.StandardRectangle {
    id: root

    required property T.AbstractButton control
    property int checkState: control.checkState
    property int symbolSize: Impl.Units.symbolSize(Math.min(width, height))
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: control.contentItem ? control.contentItem.width > 0 : false

    // A check delegate shows its press on the row, not on the box.
    property bool highlightBackground: checkState !== Qt.Unchecked
        || (control.down && !(control instanceof T.CheckDelegate))
    property bool highlightBorder: control.down || checkState !== Qt.Unchecked
        || control.highlighted === true || control.visualFocus || control.hovered

    // Stays false while the first state is applied, so a box created checked does not animate.
    property bool loaded: false

    visible: control.checkable

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    x: controlHasContent
        ? (mirrored ? control.width - width - control.rightPadding : control.leftPadding)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2

    radius: Impl.Units.smallRadius

    Behavior on color {
        // Reading targetValue re-evaluates the condition as each new value arrives, so
        // the change that sets the condition is judged by it, whatever the binding order.
        enabled: targetValue !== undefined && root.highlightBackground
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && root.highlightBorder
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    color: highlightBackground ? Tessaro.Theme.alternateBackgroundColor : Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: highlightBorder ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    Impl.SmallBoxShadow {
        id: shadow
        opacity: root.control.down ? 0 : 1
        visible: root.control.enabled
        radius: root.radius
    }

    Impl.PaintedSymbol {
        id: checkmark
        anchors.centerIn: parent
        // One pen width of margin on each side keeps a pixel-aligned mark from being clipped.
        height: root.symbolSize + penWidth * 2
        width: height
        color: Tessaro.Theme.textColor
        symbolType: Impl.PaintedSymbol.Checkmark
        visible: root.checkState === Qt.Checked
    }

    Item {
        id: partialCheckmark
        anchors.centerIn: parent
        width: root.symbolSize
        height: 2
        visible: root.checkState === Qt.PartiallyChecked

        Impl.StandardRectangle {
            id: leftRect
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            color: Tessaro.Theme.textColor
        }
        Impl.StandardRectangle {
            id: middleRect
            anchors.centerIn: parent
            height: parent.height
            width: height
            color: Tessaro.Theme.textColor
        }
        Impl.StandardRectangle {
            id: rightRect
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            width: height
            color: Tessaro.Theme.textColor
        }
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }

    // Covers the mark in the box colour and shrinks towards the mark's right edge,
    // uncovering the mark from left to right.
    Impl.StandardRectangle {
        id: sidewaysRevealRect
        antialiasing: true
        anchors.right: checkmark.right
        anchors.top: checkmark.top
        anchors.bottom: checkmark.bottom
        width: 0
        visible: width > 0

        color: root.color
    }

    NumberAnimation {
        id: sidewaysRevealAnimation
        target: sidewaysRevealRect
        property: "width"
        from: checkmark.width
        to: 0
        duration: Tessaro.Units.shortDuration
    }

    states: [
        State {
            name: "unchecked"
            when: root.checkState === Qt.Unchecked
        },
        State {
            name: "checked"
            when: root.checkState === Qt.Checked
        },
        State {
            name: "partiallychecked"
            when: root.checkState === Qt.PartiallyChecked
        }
    ]

    // A handler rather than transitions, so that partially checked to checked reveals too.
    onStateChanged: {
        if (!loaded)
            return;
        if (state !== "checked" && state !== "partiallychecked")
            return;
        if (Tessaro.Settings.isMobile)
            return;
        sidewaysRevealAnimation.restart();
    }

    Component.onCompleted: loaded = true
}
