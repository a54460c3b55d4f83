import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// TextField in its states. Hover and keyboard focus show on the live controls; tablet mode
// adds the touch handles and the Cut/Copy/Paste bar to the focused field.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    TextField { text: "Normal" }
    TextField { placeholderText: "Placeholder" }
    TextField { text: "Disabled"; enabled: false }
    TextField { text: "Read-only"; readOnly: true }

    TextField { text: "Selected text"; Component.onCompleted: select(0, 8) }
    TextField { text: "Password"; echoMode: TextInput.Password }
    TextField { text: "Right to left"; LayoutMirroring.enabled: true; placeholderText: "Placeholder" }
    TextField { placeholderText: "Centred"; horizontalAlignment: TextInput.AlignHCenter }

    CheckBox {
        text: "Tablet mode"
        checked: Tessaro.Settings.tabletMode
        onToggled: Tessaro.Settings.tabletMode = checked
    }
}
