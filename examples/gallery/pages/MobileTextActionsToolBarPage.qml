import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// The touch bar: in tablet mode, focus a field and press and hold a word.
RowLayout {
    spacing: 12

    CheckBox {
        text: "Tablet mode"
        checked: Tessaro.Settings.tabletMode
        onToggled: Tessaro.Settings.tabletMode = checked
    }
    TextField { text: "Press and hold a word" }
    TextArea { text: "Or select\nsome lines" }
}
