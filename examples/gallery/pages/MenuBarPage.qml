import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A menu bar whose menus hold checkable, exclusive, icon, shortcut, disabled and submenu
// entries with separators. Alt+F, Alt+E and Alt+V open them.
ColumnLayout {
    spacing: 8

    MenuBar {
        Layout.preferredWidth: 420

        Menu {
            title: "&File"
            Action { text: "&New"; icon.name: "document-new"; shortcut: StandardKey.New }
            Action { text: "&Open…"; icon.name: "document-open"; shortcut: StandardKey.Open }
            Action { text: "&Save"; icon.name: "document-save"; shortcut: StandardKey.Save }
            Action { text: "Save &All"; icon.name: "document-save-all"; enabled: false }
            MenuSeparator {}
            Menu {
                title: "&Recent files"
                Action { text: "notes.txt" }
                Action { text: "report.odt" }
                Action { text: "A very long file name that widens the menu.txt" }
            }
            MenuSeparator {}
            Action { text: "&Quit"; shortcut: StandardKey.Quit }
        }
        Menu {
            title: "&Edit"
            Action { text: "Cu&t"; icon.name: "edit-cut"; shortcut: StandardKey.Cut }
            Action { text: "&Copy"; icon.name: "edit-copy"; shortcut: StandardKey.Copy }
            Action { text: "&Paste"; icon.name: "edit-paste"; shortcut: StandardKey.Paste; enabled: false }
        }
        Menu {
            title: "&View"
            Action { text: "Show &toolbar"; checkable: true; checked: true }
            Action { text: "Show &status bar"; checkable: true }
            MenuSeparator {}
            ActionGroup { id: zoomGroup }
            Action { text: "Small"; checkable: true; ActionGroup.group: zoomGroup }
            Action { text: "Medium"; checkable: true; checked: true; ActionGroup.group: zoomGroup }
            Action { text: "Large"; checkable: true; ActionGroup.group: zoomGroup }
        }
    }

    Label { text: "Entries highlight on hover; a pressed entry opens its menu." }
}
