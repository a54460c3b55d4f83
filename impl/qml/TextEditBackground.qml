import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of text fields, text areas and spin boxes: the fill never changes, the border
// shows hover and focus, and the focus ring shows focus that came from the keyboard.
Impl.StandardRectangle {
    id: root

    property Item control: parent
    // `focusReason` and `hovered` are read by name: an item without them counts as
    // neither keyboard-focused nor hovered.
    property bool visualFocus: !!control && control.activeFocus
        && (control.focusReason === Qt.TabFocusReason || control.focusReason === Qt.BacktabFocusReason
            || control.focusReason === Qt.ShortcutFocusReason)

    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    color: Tessaro.Theme.backgroundColor
    radius: Impl.Units.smallRadius

    // Declared before the colour: the fade runs into the highlight, not out of it.
    Behavior on border.color {
        enabled: !!root.control && (root.control.activeFocus || root.control.hovered === true)
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    border.color: !!control && (control.activeFocus || control.hovered === true)
        ? Tessaro.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
    border.width: Impl.Units.smallBorder

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.visualFocus
    }
}
