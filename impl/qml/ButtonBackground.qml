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
    readonly property bool zeroOrLessSpacing: control.parent
        ? control.parent.spacing !== undefined && control.parent.spacing <= 0 : false
    readonly property bool isInButtonGroup: buttonGroup ? true : false
    readonly property bool isFirstInButtonGroup: isInButtonGroup && buttonGroup.buttons[0] === control
    readonly property bool isLastInButtonGroup: isInButtonGroup
        && buttonGroup.buttons[buttonGroup.buttons.length - 1] === control
    readonly property real leftRadius: !isInButtonGroup || (isLastInButtonGroup && zeroOrLessSpacing) ? radius : 0
    readonly property real rightRadius: !isInButtonGroup || (isFirstInButtonGroup && zeroOrLessSpacing) ? radius : 0

    // One theme read: every creation evaluates this, flat button or not.
    readonly property color flatColor: Qt.alpha(Tessaro.Theme.backgroundColor, 0)
    readonly property bool highlightBackground: control.down || control.checked
    // The background's own `enabled` is the control's: as the control's child it inherits it
    // (and reading it here compiles, where the control's might be shadowed).
    readonly property bool highlightBorder: mainBackground.enabled && (highlightBackground
        || __highlighted || control.visualFocus || control.hovered)

    // Not every button has `flat`, `highlighted` or `editable`: they are read by name, and
    // a button without them counts as neither.
    readonly property bool __flat: control.flat === true
    readonly property bool __highlighted: control.highlighted === true
    readonly property bool __editable: control.editable === true

    radius: Impl.Units.smallRadius
    topLeftRadius: leftRadius
    bottomLeftRadius: leftRadius
    topRightRadius: rightRadius
    bottomRightRadius: rightRadius

    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    visible: !__flat || __editable || control.down || control.checked || __highlighted
        || control.visualFocus || control.hovered

    Impl.ColorFade on color {
        enabled: mainBackground.highlightBackground
    }
    Impl.ColorFade on border.color {
        enabled: mainBackground.highlightBorder
    }

    color: {
        if (highlightBackground)
            return Tessaro.Theme.alternateBackgroundColor
        if (__flat)
            return flatColor
        return Tessaro.Theme.backgroundColor
    }
    border.color: {
        if (highlightBorder)
            return Tessaro.Theme.focusColor
        if (__flat)
            return "transparent"
        return Impl.Theme.separatorColor()
    }
    border.width: Impl.Units.smallBorder

    Impl.SmallBoxShadow {
        id: shadow
        opacity: mainBackground.control.down ? 0 : 1
        visible: !mainBackground.__editable && !mainBackground.__flat && mainBackground.enabled
        // The single radius: a segmented button keeps rounded shadow ends.
        radius: mainBackground.radius
    }

    Impl.FocusRect {
        id: focusRect
        baseRadius: mainBackground.radius
        visible: mainBackground.control.visualFocus
    }
}
