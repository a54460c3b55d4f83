import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ToolBar as header and footer: the line faces the content.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "header" }
    ToolBar {
        Layout.preferredWidth: 360
        position: ToolBar.Header
        RowLayout {
            anchors.fill: parent
            ToolButton { text: "Open"; icon.name: "document-open" }
            ToolButton { text: "Save"; icon.name: "document-save" }
            ToolSeparator {}
            ToolButton { icon.name: "edit-delete"; display: AbstractButton.IconOnly }
            Item { Layout.fillWidth: true }
        }
    }
    Label { text: "footer" }
    ToolBar {
        Layout.preferredWidth: 360
        position: ToolBar.Footer
        RowLayout {
            anchors.fill: parent
            ToolButton { text: "Back"; icon.name: "arrow-left" }
            Item { Layout.fillWidth: true }
            ToolButton { text: "Next"; icon.name: "arrow-right" }
        }
    }
}
