import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Switch in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "unchecked" }
    Label { text: "checked" }
    Label { text: "pressed" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    Switch { text: "Option" }
    Switch { text: "Option"; checked: true }
    Switch { text: "Option"; down: true }
    Switch { text: "Option"; enabled: false; checked: true }
    Switch { text: "Option"; LayoutMirroring.enabled: true; checked: true }

    Switch { text: "With icon"; icon.name: "document-open" }
    Switch { text: "&Explicit" }
    Switch { text: "Disabled"; enabled: false }
    Switch { }
    Switch { text: "Mirrored"; LayoutMirroring.enabled: true }
}
