import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// RoundButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    Label { text: "pressed" }
    Label { text: "checked" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    RoundButton { text: "Normal" }
    RoundButton { text: "Pressed"; down: true }
    RoundButton { text: "Checked"; checkable: true; checked: true }
    RoundButton { text: "Disabled"; enabled: false }
    RoundButton { text: "Mirrored"; LayoutMirroring.enabled: true; icon.name: "document-open" }

    RoundButton { text: "Highlighted"; highlighted: true }
    RoundButton { text: "Flat"; flat: true }
    RoundButton { text: "+"; radius: 4 }
    RoundButton { icon.name: "document-open"; display: AbstractButton.IconOnly; text: "Open" }
    RoundButton { text: "&Ok" }
}
