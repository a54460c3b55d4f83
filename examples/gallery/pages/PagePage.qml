import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Page: header and footer bars around the content.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "tool bar and tab bar" }
    Page {
        implicitWidth: 320
        header: ToolBar {
            Label { anchors.centerIn: parent; text: "Page title" }
        }
        footer: TabBar {
            TabButton { text: "Overview" }
            TabButton { text: "Details" }
        }
        Label {
            anchors.centerIn: parent
            padding: 24
            text: "Page content"
        }
    }
}
