import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Content of check boxes, radio buttons and switches: keyboard focus underlines the label.
Impl.IconLabelContent {
    id: root

    // Their indicator lies at the leading edge, where the text starts.
    oppositeSideIndicator: false

    // The underline exists only while it shows; so do its bindings, which follow the label.
    Loader {
        z: -1
        active: root.control.visualFocus
        sourceComponent: Impl.StandardRectangle {
            x: root.labelRect.x
            y: root.labelRect.y + root.labelRect.height - height
            width: root.labelRect.width
            height: Impl.Units.focusUnderlineThickness
            // The underline's own theme would only repeat the content's.
            color: root.Tessaro.Theme.focusColor
        }
    }
}
