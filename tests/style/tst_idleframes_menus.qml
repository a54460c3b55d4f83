import QtQuick
import QtQuick.Controls
import QtTest

// An idle window with menus, a menu bar and combo boxes renders no frames, with a menu or
// a combo box's list open or after they closed.
TestCase {
    id: testCase
    name: "IdleFramesMenus"
    width: 600
    height: 500
    visible: true
    when: windowShown

    property int frames: 0

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { testCase.frames += 1 }
    }

    Component {
        id: scene
        Column {
            property alias menu: menu
            property alias bar: bar
            property alias combo: combo
            spacing: 4
            MenuBar {
                id: bar
                Menu {
                    title: "File"
                    Action { text: "Open"; icon.name: "document-open"; shortcut: "Ctrl+O" }
                    Action { text: "Check"; checkable: true; checked: true }
                }
                Menu { title: "Edit"; Action { text: "Copy" } }
            }
            MenuItem { text: "Alone"; checkable: true; checked: true }
            MenuSeparator { width: 200 }
            ComboBox { id: combo; model: ["One", "Two", "Three"] }
            ComboBox { editable: true; model: ["Red", "Green"] }
            Menu {
                id: menu
                MenuItem { text: "Checked"; checkable: true; checked: true }
                MenuItem { text: "Exclusive"; checkable: true; autoExclusive: true; checked: true }
                MenuSeparator {}
                Menu { title: "Sub"; MenuItem { text: "Inner" } }
            }
        }
    }

    function expectIdle(what) {
        wait(600)
        frames = 0
        wait(700)
        compare(frames, 0, "frames rendered " + what)
    }

    function test_idleWindowRendersNothing() {
        const column = createTemporaryObject(scene, testCase)
        verify(column)
        expectIdle("while idle")

        column.menu.open()
        tryCompare(column.menu, "opened", true)
        column.menu.currentIndex = 0
        expectIdle("with a menu open")
        column.menu.close()
        tryCompare(column.menu, "visible", false)
        expectIdle("after the menu closed")

        mouseClick(column.bar.itemAt(0))
        expectIdle("with the bar's menu open")
        keyClick(Qt.Key_Escape)
        expectIdle("after the bar's menu closed")

        mouseClick(column.combo)
        tryCompare(column.combo.popup, "opened", true)
        expectIdle("with the combo box's list open")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(column.combo.popup, "visible", false)
        expectIdle("after the combo box's list closed")
    }
}
