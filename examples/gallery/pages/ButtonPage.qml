import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Button in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    Label { text: "pressed" }
    Label { text: "checked" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    Button { text: "Normal" }
    Button { text: "Pressed"; down: true }
    Button { text: "Checked"; checkable: true; checked: true }
    Button { text: "Disabled"; enabled: false }
    Button { text: "Mirrored"; LayoutMirroring.enabled: true; icon.name: "document-open" }

    Button { text: "&Explicit mnemonic" }
    Button { text: "Flat"; flat: true }
    Button { text: "Highlighted"; highlighted: true }
    Button { text: "With icon"; icon.name: "document-open" }
    Button { text: "Icon only"; icon.name: "document-open"; display: AbstractButton.IconOnly }

    Label { text: "grouped" }
    Row {
        Layout.columnSpan: 4
        spacing: 0
        ButtonGroup { id: group }
        Button { text: "Left"; checkable: true; checked: true; ButtonGroup.group: group }
        Button { text: "Middle"; checkable: true; ButtonGroup.group: group }
        Button { text: "Right"; checkable: true; ButtonGroup.group: group }
    }
}
