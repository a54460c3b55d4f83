import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// GroupBox: a titled area, no line, no fill.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "titled" }
    GroupBox {
        title: "Synchronisation"
        ColumnLayout {
            RadioButton { text: "Automatic"; checked: true }
            RadioButton { text: "Manual" }
        }
    }
    Label { text: "long title, narrow" }
    GroupBox {
        Layout.preferredWidth: 140
        title: "A title longer than the box is wide"
        Label { text: "Content" }
    }
    Label { text: "no title" }
    GroupBox {
        Label { text: "Untitled group" }
    }
}
