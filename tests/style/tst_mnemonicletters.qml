import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro

// Mnemonic letters among the style's controls in one window: the letter a label shows is the
// letter whose Alt+key works, before and after a menu that wants the same letter has opened
// and closed, and under a menu bar whose entry asks for the same letter as an item.
TestCase {
    id: testCase
    name: "MnemonicLetters"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: spyComponent; SignalSpy {} }

    // A tool button without a letter of its own and the menu it opens, whose item asks for
    // the button's first letter.
    Component {
        id: toolButtonWithMenu
        Item {
            property alias button: moreButton
            property alias menu: moreMenu
            property alias item: markItem
            width: 300
            height: 300
            ToolButton {
                id: moreButton
                x: 20
                y: 20
                text: "More"
                Menu {
                    id: moreMenu
                    y: moreButton.height
                    MenuItem { id: markItem; text: "&Mark all as read" }
                }
            }
        }
    }

    Component {
        id: barWithMenus
        MenuBar {
            property alias item: fileItem
            property alias fileMenu: file
            property alias editMenu: edit
            property string itemText
            Menu {
                id: file
                title: "&File"
                MenuItem { id: fileItem; text: itemText }
            }
            Menu {
                id: edit
                title: "&Edit"
                MenuItem { text: "&Copy" }
            }
        }
    }

    // The label item that shows a control's text.
    function labelOf(control) {
        if (control.contentItem.textFormat !== undefined)
            return control.contentItem
        const children = control.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].textFormat !== undefined)
                return children[i]
        }
        return null
    }

    function expectShown(control, rich, what) {
        compare(control.Tessaro.MnemonicData.richTextLabel, rich, what)
        compare(labelOf(control).text, rich, what + ": the label shows it")
    }

    function test_toolButtonGetsItsLetterBack() {
        const holder = createTemporaryObject(toolButtonWithMenu, testCase)
        const more = holder.button, menu = holder.menu
        const clicked = createTemporaryObject(spyComponent, testCase, {target: more, signalName: "clicked"})
        const triggered = createTemporaryObject(spyComponent, testCase, {target: holder.item, signalName: "triggered"})

        expectShown(more, "<u>M</u>ore", "before the menu opens")
        keyClick(Qt.Key_M, Qt.AltModifier)
        compare(clicked.count, 1)

        for (let round = 0; round < 2; ++round) {
            menu.open()
            tryCompare(menu, "opened", true)
            expectShown(holder.item, "<u>M</u>ark all as read", "the open menu's item")
            compare(more.Tessaro.MnemonicData.richTextLabel, "M<u>o</u>re")
            if (round === 0) {
                menu.close()
            } else {
                // The open menu's item takes its letter's key.
                keyClick(Qt.Key_M, Qt.AltModifier)
                compare(triggered.count, 1)
                compare(clicked.count, 1 + round)
            }
            tryCompare(menu, "visible", false)

            // Closed, the menu gives the letter back: shown and working on the button again.
            tryCompare(more.Tessaro.MnemonicData, "richTextLabel", "<u>M</u>ore")
            expectShown(more, "<u>M</u>ore", "after the menu closed")
            compare(more.Tessaro.MnemonicData.sequence, "Alt+M")
            keyClick(Qt.Key_M, Qt.AltModifier)
            compare(clicked.count, 2 + round)
            keyClick(Qt.Key_O, Qt.AltModifier)
            compare(clicked.count, 2 + round)
            compare(menu.visible, false)
        }
        compare(triggered.count, 1)
    }

    // An item asking for the letter of the bar's "&Edit" entry shows that letter, and its
    // Alt+key (not another letter's) triggers it while its menu is open.
    function test_itemAskingForTheBarsLetter_data() {
        return [
            {tag: "Eject", text: "&Eject", rich: "<u>E</u>ject", other: Qt.Key_J},
            {tag: "Export", text: "&Export", rich: "<u>E</u>xport", other: Qt.Key_X},
        ]
    }
    function test_itemAskingForTheBarsLetter(data) {
        const bar = createTemporaryObject(barWithMenus, testCase, {width: 400, itemText: data.text})
        const triggered = createTemporaryObject(spyComponent, testCase, {target: bar.item, signalName: "triggered"})
        const editEntry = bar.itemAt(1)
        expectShown(editEntry, "<u>E</u>dit", "the bar's entry")

        bar.fileMenu.open()
        tryCompare(bar.fileMenu, "opened", true)
        expectShown(bar.item, data.rich, "the item")
        compare(bar.item.Tessaro.MnemonicData.sequence, "Alt+E")
        expectShown(editEntry, "<u>E</u>dit", "the bar's entry while the menu is open")

        keyClick(data.other, Qt.AltModifier)
        compare(triggered.count, 0)
        verify(bar.fileMenu.visible)
        keyClick(Qt.Key_E, Qt.AltModifier)
        compare(triggered.count, 1)
        tryCompare(bar.fileMenu, "visible", false)
        compare(bar.editMenu.visible, false)
        expectShown(editEntry, "<u>E</u>dit", "the bar's entry after the menu closed")
    }
}
