import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// CheckBox in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "unchecked" }
    Label { text: "checked" }
    Label { text: "pressed" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    CheckBox { text: "Option" }
    CheckBox { text: "Option"; checked: true }
    CheckBox { text: "Option"; down: true }
    CheckBox { text: "Option"; enabled: false; checked: true }
    CheckBox { text: "Option"; LayoutMirroring.enabled: true; checked: true }

    CheckBox { text: "With icon"; icon.name: "document-open" }
    CheckBox { text: "&Explicit" }
    CheckBox { text: "Disabled"; enabled: false }
    CheckBox { }
    CheckBox { text: "Mirrored"; LayoutMirroring.enabled: true }

    CheckBox { text: "Partly"; tristate: true; checkState: Qt.PartiallyChecked }
}
