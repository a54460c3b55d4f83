import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The box of the check-like controls. Check states are compared as numbers (Qt.Unchecked 0,
// Qt.PartiallyChecked 1, Qt.Checked 2): the ahead-of-time compiler cannot read the Qt
// namespace's enumerations, and every binding that names them would run interpreted.
Impl.StandardRectangle {
    id: root

    required property T.AbstractButton control
    // Read by name: a button without a check state (a checked push button too) leaves the
    // box unchecked, as a member a control lacks counts as unset, without a report.
    property int checkState: control.checkState ?? 0
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: !!control.contentItem && control.contentItem.width > 0

    // A check delegate shows its press on the row, not on the box.
    property bool highlightBackground: checkState !== 0
        || (control.down && !(control as T.CheckDelegate))
    // A control without `highlighted` (a check box) counts as not highlighted; the templates
    // that have it are read through casts, so that the binding compiles.
    property bool highlightBorder: control.down || checkState !== 0
        || !!(control as T.ItemDelegate) && (control as T.ItemDelegate).highlighted
        || !!(control as T.MenuItem) && (control as T.MenuItem).highlighted
        || !!(control as T.Button) && (control as T.Button).highlighted
        || control.visualFocus || control.hovered

    // Stays false while the first state is applied, so a box created checked does not animate.
    property bool loaded: false

    visible: control.checkable

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight
    // After the size it follows.
    property int symbolSize: Impl.Units.symbolSize(Math.min(width, height))

    // The box places itself; an application's own x or y replaces the rule.
    x: controlHasContent
        ? (mirrored ? control.width - width - control.rightPadding : control.leftPadding)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2

    radius: Impl.Units.smallRadius

    // A change into the highlight fades, the change back does not. Reading `targetValue`
    // judges each change by the highlight it comes with, whatever order the bindings that
    // follow the control's state run in. Only a colour that was drawn fades: a piece built
    // inside a hidden item has no theme colours until first shown, and would fade from black.
    Behavior on color {
        enabled: targetValue !== undefined && root.highlightBackground && root.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && root.highlightBorder && root.border.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }

    color: highlightBackground ? Tessaro.Theme.alternateBackgroundColor : Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: highlightBorder ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // The marks take the box's theme colours (they would inherit the same set) rather than
    // attaching a theme each.

    Impl.SmallBoxShadow {
        id: shadow
        opacity: root.control.down ? 0 : 1
        visible: (root.control as Item).enabled
        radius: root.radius
    }

    // One pen width of margin on each side keeps a pixel-aligned mark from being clipped.
    Impl.PaintedSymbol {
        id: checkmark
        anchors.centerIn: parent
        // Declared width first, the two are computed once while the box is created, not twice.
        width: height
        height: root.symbolSize + penWidth * 2
        color: root.Tessaro.Theme.textColor
        symbolType: Impl.PaintedSymbol.Checkmark
        visible: root.checkState === 2
    }

    Item {
        id: partialCheckmark
        anchors.centerIn: parent
        width: root.symbolSize
        height: 2
        visible: root.checkState === 1

        // Squares as high as the row, so at y 0 each is centred in it. The row's height and
        // the squares' sides are the constant 2, written as literals rather than bindings
        // that read it.
        Impl.StandardRectangle {
            id: leftRect
            height: 2
            width: 2
            color: root.Tessaro.Theme.textColor
        }
        Impl.StandardRectangle {
            id: middleRect
            x: (parent.width - 2) / 2
            height: 2
            width: 2
            color: root.Tessaro.Theme.textColor
        }
        Impl.StandardRectangle {
            id: rightRect
            x: parent.width - 2
            height: 2
            width: 2
            color: root.Tessaro.Theme.textColor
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
        duration: Impl.Units.duration(Tessaro.Units.shortDuration)
    }

    states: [
        State {
            name: "unchecked"
            when: root.checkState === 0
        },
        State {
            name: "checked"
            when: root.checkState === 2
        },
        State {
            name: "partiallychecked"
            when: root.checkState === 1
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
