import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// TabBar in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "header" }
    TabBar {
        Layout.preferredWidth: 360
        position: TabBar.Header
        currentIndex: 1
        TabButton { text: "First" }
        TabButton { text: "Second" }
        TabButton { text: "Third"; icon.name: "document-open" }
    }
    Label { text: "footer" }
    TabBar {
        Layout.preferredWidth: 360
        position: TabBar.Footer
        currentIndex: 1
        TabButton { text: "First" }
        TabButton { text: "Second" }
        TabButton { text: "Third"; icon.name: "document-open" }
    }
}
