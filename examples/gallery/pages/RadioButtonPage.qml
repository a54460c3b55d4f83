import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// RadioButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "unchecked" }
    Label { text: "checked" }
    Label { text: "pressed" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    RadioButton { text: "Option" }
    RadioButton { text: "Option"; checked: true }
    RadioButton { text: "Option"; down: true }
    RadioButton { text: "Option"; enabled: false; checked: true }
    RadioButton { text: "Option"; LayoutMirroring.enabled: true; checked: true }

    RadioButton { text: "With icon"; icon.name: "document-open" }
    RadioButton { text: "&Explicit" }
    RadioButton { text: "Disabled"; enabled: false }
    RadioButton { }
    RadioButton { text: "Mirrored"; LayoutMirroring.enabled: true }
}
