import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Frame: a rounded line around padded content.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "with content" }
    Frame {
        ColumnLayout {
            CheckBox { text: "First option"; checked: true }
            CheckBox { text: "Second option" }
        }
    }
    Label { text: "disabled" }
    Frame {
        enabled: false
        Label { text: "Disabled frame" }
    }
}
