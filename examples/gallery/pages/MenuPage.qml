import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// A menu held open to show its look (indicators, icons, shortcuts, a submenu arrow, a
// separator, a disabled entry), and a context menu on the area below it.
ColumnLayout {
    spacing: 8

    Item {
        id: place
        implicitWidth: shown.implicitWidth
        implicitHeight: shown.implicitHeight

        // Open while its place is in view; below every pop-up a user opens.
        InView { id: inView; item: place; windowMargin: shown.margins }
        Menu {
            id: shown
            visible: inView.shown
            z: -1
            // Gone at once when its place leaves the view, not fading out where Qt keeps it.
            exit: null
            closePolicy: Popup.NoAutoClose
            // A chosen entry closes the menu: it stays held.
            onClosed: if (inView.shown) open()

            Action { text: "&Bold"; checkable: true; checked: true; shortcut: "Ctrl+B" }
            Action { text: "&Italic"; checkable: true; shortcut: "Ctrl+I" }
            MenuSeparator {}
            MenuItem { text: "Left"; checkable: true; autoExclusive: true; checked: true }
            MenuItem { text: "Centre"; checkable: true; autoExclusive: true }
            MenuSeparator {}
            Action { text: "Copy"; icon.name: "edit-copy"; shortcut: StandardKey.Copy }
            Action { text: "Paste"; icon.name: "edit-paste"; enabled: false }
            Menu {
                title: "More"
                Action { text: "Inner entry" }
            }
        }
    }

    Rectangle {
        implicitWidth: 260
        implicitHeight: 60
        color: "transparent"
        border.color: palette.mid
        radius: 4

        Label {
            anchors.centerIn: parent
            text: "Right-click for a context menu"
        }
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: (mouse) => contextMenu.popup()
        }
        Menu {
            id: contextMenu
            Action { text: "Cu&t"; icon.name: "edit-cut" }
            Action { text: "&Copy"; icon.name: "edit-copy" }
            Action { text: "&Paste"; icon.name: "edit-paste" }
            MenuSeparator {}
            Action { text: "Select &all" }
        }
    }
}
