import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ToolButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    Label { text: "pressed" }
    Label { text: "checked" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    ToolButton { text: "Normal" }
    ToolButton { text: "Pressed"; down: true }
    ToolButton { text: "Checked"; checkable: true; checked: true }
    ToolButton { text: "Disabled"; enabled: false }
    ToolButton { text: "Mirrored"; LayoutMirroring.enabled: true; icon.name: "document-open" }

    ToolButton { text: "Menu"; __showMenuArrow: true }
    ToolButton { text: "Not flat"; flat: false }
    ToolButton { icon.name: "document-open"; display: AbstractButton.IconOnly; text: "Open" }
    ToolButton { text: "With icon"; icon.name: "document-open" }
    ToolButton { text: "Under icon"; icon.name: "document-open"; display: AbstractButton.TextUnderIcon }
}
