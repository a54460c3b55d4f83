import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the push buttons: fill, border, shadow and focus ring follow the button's
// state; buttons of a ButtonGroup laid out without gaps join into one segmented bar.
Impl.StandardRectangle {
    id: mainBackground

    required property T.AbstractButton control

    property T.ButtonGroup buttonGroup: control.T.ButtonGroup.group
    // Segments join only where the parent lays the buttons edge to edge.
    property bool zeroOrLessSpacing: control.parent
        ? control.parent.spacing !== undefined && control.parent.spacing <= 0 : false
    property bool isInButtonGroup: !!buttonGroup
    property bool isFirstInButtonGroup: isInButtonGroup && buttonGroup.buttons[0] === control
    property bool isLastInButtonGroup: isInButtonGroup
        && buttonGroup.buttons[buttonGroup.buttons.length - 1] === control
    property real leftRadius: !isInButtonGroup || (isLastInButtonGroup && zeroOrLessSpacing) ? radius : 0
    property real rightRadius: !isInButtonGroup || (isFirstInButtonGroup && zeroOrLessSpacing) ? radius : 0

    property color flatColor: Qt.alpha(Tessaro.Theme.backgroundColor, 0)
    property bool highlightBackground: control.down || control.checked
    // The background's own `enabled` is the control's: as the control's child it inherits it.
    property bool highlightBorder: mainBackground.enabled && (control.down || control.checked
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

    // A change into the highlight fades, the change back does not. Reading `targetValue`
    // judges each change by the highlight it comes with, whatever order the bindings that
    // follow the control's state run in. Only a colour that was drawn fades: a piece built
    // inside a hidden item has no theme colours until first shown, and would fade from black.
    Behavior on color {
        enabled: targetValue !== undefined && mainBackground.highlightBackground && mainBackground.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && mainBackground.highlightBorder && mainBackground.border.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }

    color: highlightBackground ? Tessaro.Theme.alternateBackgroundColor
        : control.flat === true ? flatColor : Tessaro.Theme.backgroundColor
    border.color: highlightBorder ? Tessaro.Theme.focusColor
        : control.flat === true ? "transparent" : Impl.Theme.separatorColor()
    border.width: Impl.Units.smallBorder

    Impl.SmallBoxShadow {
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
