import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Content of check boxes, radio buttons and switches: keyboard focus underlines the label.
Impl.IconLabelContent {
    id: root

    Impl.StandardRectangle {
        z: -1
        x: root.labelRect.x
        y: root.labelRect.y + root.labelRect.height - height
        width: root.labelRect.width
        height: Impl.Units.focusUnderlineThickness
        visible: root.control.visualFocus
        color: Tessaro.Theme.focusColor
    }
}
