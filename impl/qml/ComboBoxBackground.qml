import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

// Background of the combo box: the push button's face without segments, whose border
// stays visible on a flat box and which is never highlighted by `checked`.
Impl.ButtonFace {
    id: mainBackground

    required property T.ComboBox control

    flat: control.flat
    editable: control.editable
    down: control.down
    visualFocus: control.visualFocus
    highlightBackground: control.down
    highlightBorder: control.down || control.visualFocus || control.hovered
    idleBorderColor: Impl.Theme.buttonSeparatorColor()

    implicitHeight: Impl.Units.mediumControlHeight
    radius: Impl.Units.smallRadius

    visible: !control.flat || control.editable || control.down || control.visualFocus || control.hovered

    border.width: Impl.Units.smallBorder
}
