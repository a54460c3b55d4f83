import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// TabButton in its states. Hover and keyboard focus show on the live controls.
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
    Label { text: "mirrored" }
    TabBar {
        Layout.preferredWidth: 360
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        currentIndex: 0
        TabButton { text: "First" }
        TabButton { text: "Second"; down: true }
        TabButton { text: "Disabled"; enabled: false }
    }
    Label { text: "outside a bar" }
    TabButton { text: "Loose"; checkable: true; checked: true }
}
