import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// RadioDelegate in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Normal row" }
    Label { text: "highlighted" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Highlighted row"; highlighted: true }
    Label { text: "pressed" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Pressed row"; down: true }
    Label { text: "checked" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Checked row"; checkable: true; checked: true }
    Label { text: "disabled" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Disabled row"; enabled: false }
    Label { text: "icon" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Row with icon"; icon.name: "document-open" }
    Label { text: "mirrored" }
    RadioDelegate { Layout.preferredWidth: 240; text: "Mirrored row"; LayoutMirroring.enabled: true }
}
