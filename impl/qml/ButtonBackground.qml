import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the push buttons: fill, border, shadow and focus ring follow the button's
// state; buttons of a ButtonGroup laid out without gaps join into one segmented bar.
Impl.StandardRectangle {
    id: mainBackground

    required property T.AbstractButton control

    readonly property T.ButtonGroup buttonGroup: control.T.ButtonGroup.group
    // Segments join only where the parent lays the buttons edge to edge.
    readonly property bool zeroOrLessSpacing: control.parent !== null
        && control.parent.spacing !== undefined && control.parent.spacing <= 0
    readonly property bool isInButtonGroup: buttonGroup !== null
    readonly property bool isFirstInButtonGroup: isInButtonGroup && buttonGroup.buttons[0] === control
    readonly property bool isLastInButtonGroup: isInButtonGroup
        && buttonGroup.buttons[buttonGroup.buttons.length - 1] === control
    readonly property real leftRadius: !isInButtonGroup || (isLastInButtonGroup && zeroOrLessSpacing) ? radius : 0
    readonly property real rightRadius: !isInButtonGroup || (isFirstInButtonGroup && zeroOrLessSpacing) ? radius : 0

    readonly property color flatColor: Qt.rgba(Tessaro.Theme.backgroundColor.r, Tessaro.Theme.backgroundColor.g, Tessaro.Theme.backgroundColor.b, 0)
    readonly property bool highlightBackground: control.down || control.checked
    readonly property bool highlightBorder: control.enabled && (control.down || control.checked
        || control.highlighted === true || control.visualFocus || control.hovered)

    radius: Impl.Units.smallRadius
    topLeftRadius: leftRadius
    bottomLeftRadius: leftRadius
    topRightRadius: rightRadius
    bottomRightRadius: rightRadius

    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    // `flat`, `highlighted` and `editable` are read by name: a button without them counts
    // as neither.
    visible: control.flat !== true || control.editable === true || control.down || control.checked
        || control.highlighted === true || control.visualFocus || control.hovered

    // Declared before the colour bindings, so that the animation is switched off before
    // the colour drops back: pressing fades, releasing does not.
    Behavior on color {
        enabled: mainBackground.highlightBackground
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: mainBackground.highlightBorder
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    color: {
        if (highlightBackground)
            return Tessaro.Theme.alternateBackgroundColor
        if (control.flat === true)
            return flatColor
        return Tessaro.Theme.backgroundColor
    }
    border.color: {
        if (highlightBorder)
            return Tessaro.Theme.focusColor
        if (control.flat === true)
            return "transparent"
        return Impl.Theme.separatorColor()
    }
    border.width: Impl.Units.smallBorder

    Impl.SmallBoxShadow {
        id: shadow
        opacity: mainBackground.control.down ? 0 : 1
        visible: mainBackground.control.editable !== true && mainBackground.control.flat !== true
            && mainBackground.control.enabled
        // The single radius: a segmented button keeps rounded shadow ends.
        radius: mainBackground.radius
    }

    Impl.FocusRect {
        id: focusRect
        baseRadius: mainBackground.radius
        visible: mainBackground.control.visualFocus
    }
}
