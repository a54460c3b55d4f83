import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ToolSeparator, upright and lying.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "vertical" }
    RowLayout {
        ToolButton { text: "Cut" }
        ToolSeparator {}
        ToolButton { text: "Paste" }
    }
    Label { text: "horizontal" }
    ColumnLayout {
        ToolButton { text: "Above" }
        ToolSeparator { orientation: Qt.Horizontal }
        ToolButton { text: "Below" }
    }
}
