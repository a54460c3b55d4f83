import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// CheckDelegate in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Normal row" }
    Label { text: "highlighted" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Highlighted row"; highlighted: true }
    Label { text: "pressed" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Pressed row"; down: true }
    Label { text: "checked" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Checked row"; checkable: true; checked: true }
    Label { text: "disabled" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Disabled row"; enabled: false }
    Label { text: "icon" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Row with icon"; icon.name: "document-open" }
    Label { text: "mirrored" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Mirrored row"; LayoutMirroring.enabled: true }

    Label { text: "partly" }
    CheckDelegate { Layout.preferredWidth: 240; text: "Partly checked"; tristate: true; checkState: Qt.PartiallyChecked }
}
