import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the combo box: the push button's look without segments, whose border
// stays visible on a flat box and which is never highlighted by `checked`.
Impl.StandardRectangle {
    id: mainBackground

    required property T.ComboBox control

    property color flatColor: Qt.alpha(Tessaro.Theme.backgroundColor, 0)
    property bool highlightBackground: control.down
    property bool highlightBorder: control.down || control.visualFocus || control.hovered

    implicitHeight: Impl.Units.mediumControlHeight
    radius: Impl.Units.smallRadius

    visible: !control.flat || control.editable || control.down || control.visualFocus || control.hovered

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
        : control.flat ? flatColor : Tessaro.Theme.backgroundColor
    border.color: highlightBorder ? Tessaro.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
    border.width: Impl.Units.smallBorder

    Impl.SmallBoxShadow {
        id: shadow
        opacity: mainBackground.control.down ? 0 : 1
        visible: !mainBackground.control.editable && !mainBackground.control.flat
            && (mainBackground.control as Item).enabled
        radius: mainBackground.radius
    }

    Impl.FocusRect {
        id: focusRect
        baseRadius: mainBackground.radius
        visible: mainBackground.control.visualFocus
    }
}
