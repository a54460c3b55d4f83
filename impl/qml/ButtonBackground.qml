import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

// Background of the push buttons: the shared face, highlighted while down or checked;
// buttons of a ButtonGroup laid out without gaps join into one segmented bar.
Impl.ButtonFace {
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

    // Not every button has `flat`, `highlighted` or `editable`: they are read by name, and
    // a button without them counts as neither.
    readonly property bool __highlighted: control.highlighted === true
    flat: control.flat === true
    editable: control.editable === true

    down: control.down
    visualFocus: control.visualFocus
    highlightBackground: control.down || control.checked
    // The background's own `enabled` is the control's: as the control's child it inherits it
    // (and reading it here compiles, where the control's might be shadowed).
    highlightBorder: mainBackground.enabled && (highlightBackground
        || __highlighted || control.visualFocus || control.hovered)
    idleBorderColor: flat ? "transparent" : Impl.Theme.separatorColor()

    radius: Impl.Units.smallRadius
    topLeftRadius: leftRadius
    bottomLeftRadius: leftRadius
    topRightRadius: rightRadius
    bottomRightRadius: rightRadius

    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    visible: !flat || editable || control.down || control.checked || __highlighted
        || control.visualFocus || control.hovered

    border.width: Impl.Units.smallBorder
}
