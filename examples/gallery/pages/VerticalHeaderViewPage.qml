import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// VerticalHeaderView beside a table: the row numbers from the table's model, and a list.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "item model" }
    Row {
        VerticalHeaderView {
            syncView: table
            clip: true
        }
        TableView {
            id: table
            width: 330
            height: 120
            clip: true
            model: FileTableModel {}
            columnWidthProvider: () => 110
            delegate: Label {
                required property string display
                padding: 6
                text: display
            }
        }
    }
    Label { text: "list" }
    VerticalHeaderView {
        Layout.preferredHeight: 90
        model: ["One", "Two", "Three"]
        textRole: ""
    }
}
