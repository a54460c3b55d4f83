import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// HorizontalHeaderView over a table: the column titles from the table's model, and from
// a list of names.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "item model" }
    Column {
        HorizontalHeaderView {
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
    Label { text: "list of names" }
    HorizontalHeaderView {
        Layout.preferredWidth: 330
        model: [{ title: "Left" }, { title: "Centre" }, { title: "Right" }]
        textRole: "title"
    }
}
