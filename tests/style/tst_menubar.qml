import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// MenuBar, MenuBarItem and MenuSeparator: sizes, colours, the highlight block, and menus
// opened with the mouse and with Alt+letter.
TestCase {
    id: testCase
    name: "MenuBar"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: barComponent
        MenuBar {
            property alias save: saveAction
            property alias fileMenu: fileMenu
            Menu {
                id: fileMenu
                title: "File"
                Action { text: "New" }
                Action { id: saveAction; text: "Save" }
            }
            Menu {
                title: "&Edit"
                Action { text: "Copy" }
            }
        }
    }
    Component { id: entryComponent; MenuBarItem { x: 10; y: 10 } }
    Component { id: separatorComponent; MenuSeparator { x: 10; y: 10 } }
    // Another colour set around the bar.
    Component {
        id: viewItem
        Item {
            width: 400
            height: 100
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }
    Component {
        id: headerReference
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.Header
            Tessaro.Theme.inherit: false
        }
    }

    property var durations: []
    function initTestCase() {
        durations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                     Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
    }
    function cleanup() {
        SolvaneTest.releaseAnimationClock()
        SolvaneTest.setFrameworkDurations(durations[0], durations[1], durations[2], durations[3])
    }
    function findShortcut(control) {
        for (let i = 0; i < control.data.length; ++i) {
            if (control.data[i] instanceof Shortcut)
                return control.data[i]
        }
        return null
    }

    function test_bar() {
        const holder = createTemporaryObject(viewItem, testCase)
        const bar = createTemporaryObject(barComponent, holder)
        const header = createTemporaryObject(headerReference, testCase)
        compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        compare(bar.Tessaro.Theme.inherit, false)
        verify(Qt.colorEqual(bar.background.color, header.Tessaro.Theme.backgroundColor))
        compare(bar.background.implicitWidth, 0)
        compare(bar.background.implicitHeight, 0)
        verify(bar.contentItem instanceof Row)
        compare(bar.contentItem.spacing, bar.spacing)
        compare(bar.count, 2)
        const file = bar.itemAt(0), edit = bar.itemAt(1)
        verify(file instanceof T.MenuBarItem)
        compare(file.text, "File")
        // The row of entries and the bar's paddings.
        compare(bar.implicitWidth, file.implicitWidth + bar.spacing + edit.implicitWidth
                                   + bar.leftPadding + bar.rightPadding)
        compare(bar.implicitHeight, Math.max(file.implicitHeight, edit.implicitHeight)
                                    + bar.topPadding + bar.bottomPadding)
        // The entries take the bar's set.
        verify(Qt.colorEqual(file.contentItem.color, header.Tessaro.Theme.textColor))
    }

    function test_entrySize_data() {
        return [
            { tag: "one letter", text: "F" },
            { tag: "word", text: "Preferences and settings" },
            { tag: "empty", text: "" },
        ]
    }
    function test_entrySize(data) {
        const entry = createTemporaryObject(entryComponent, testCase, { text: data.text })
        compare(entry.topPadding, Tessaro.Units.smallSpacing)
        compare(entry.bottomPadding, Tessaro.Units.smallSpacing)
        compare(entry.leftPadding, Tessaro.Units.largeSpacing)
        compare(entry.rightPadding, Tessaro.Units.largeSpacing)
        compare(entry.hoverEnabled, true)
        const label = entry.contentItem
        verify(label instanceof T.Label)
        compare(label.visible, data.text !== "")
        compare(label.elide, Text.ElideRight)
        compare(label.horizontalAlignment, Text.AlignHCenter)
        compare(label.verticalAlignment, Text.AlignVCenter)
        compare(label.text, entry.Tessaro.MnemonicData.richTextLabel)
        const blockHeight = Tessaro.Units.gridUnit + 2 * Tessaro.Units.smallSpacing
        compare(entry.background.implicitWidth, 40)
        compare(entry.background.implicitHeight, blockHeight)
        compare(entry.implicitWidth, Math.max(40, label.implicitWidth + 2 * Tessaro.Units.largeSpacing))
        compare(entry.implicitHeight, Math.max(blockHeight, label.implicitHeight + 2 * Tessaro.Units.smallSpacing))
        if (data.text === "F")
            compare(entry.implicitWidth, 40)
        entry.leftInset = 2
        entry.rightInset = 3
        if (data.tag !== "word")
            compare(entry.implicitWidth, 45)
    }

    // Text and block follow the same state: highlighted, the highlighted-text colour on the
    // block; pressed, the plain text colour on the block; hovered alone (an entry outside a
    // bar is never highlighted by the pointer), neither.
    function test_highlight() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        const entry = createTemporaryObject(entryComponent, testCase, { text: "View" })
        const theme = entry.Tessaro.Theme
        const label = entry.contentItem, block = entry.background
        compare(block.opacity, 0)
        verify(Qt.colorEqual(block.color, theme.highlightColor))
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryCompare(entry, "hovered", true)
        verify(Qt.colorEqual(label.color, theme.textColor))
        compare(block.opacity, 0)
        mousePress(entry)
        verify(Qt.colorEqual(label.color, theme.textColor))
        compare(block.opacity, 0.7)
        mouseRelease(entry)
        mouseMove(testCase, 590, 490)
        tryCompare(entry, "hovered", false)
        compare(block.opacity, 0)
        entry.highlighted = true
        compare(block.opacity, 0.7)
        verify(Qt.colorEqual(label.color, theme.highlightedTextColor))
        mouseMove(entry, entry.width / 2, entry.height / 2)
        tryCompare(entry, "hovered", true)
        verify(Qt.colorEqual(label.color, theme.highlightedTextColor))
        entry.highlighted = false
        compare(block.opacity, 0)
        verify(Qt.colorEqual(label.color, theme.textColor))
    }

    // A bar driven by keys while the pointer rests on one of its entries: whichever entry
    // the keys highlight shows the highlighted text on its block, and the entry under the
    // pointer, once the highlight has left it, the bar's own text colour on the bare bar.
    Component {
        id: threeMenuBar
        MenuBar {
            Menu { title: "File"; Action { text: "New" } }
            Menu { title: "Edit"; Action { text: "Copy" } }
            Menu { title: "View"; Action { text: "Zoom" } }
        }
    }
    function checkEntries(bar, what) {
        for (let i = 0; i < bar.count; ++i) {
            const entry = bar.itemAt(i)
            const theme = entry.Tessaro.Theme
            const expected = entry.highlighted ? theme.highlightedTextColor : theme.textColor
            verify(Qt.colorEqual(entry.contentItem.color, expected),
                   `${what}: ${entry.text} ${entry.highlighted ? "highlighted" : "not highlighted"}`
                   + ` shows ${entry.contentItem.color}`)
            compare(entry.background.opacity, entry.highlighted ? 0.7 : 0, `${what}: ${entry.text}`)
        }
    }
    function test_keysWithPointerParked_data() {
        return [{ tag: "on File", parked: 0 }, { tag: "on Edit", parked: 1 }, { tag: "on View", parked: 2 }]
    }
    function test_keysWithPointerParked(data) {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        const bar = createTemporaryObject(threeMenuBar, testCase, { width: 400 })
        const parked = bar.itemAt(data.parked)
        mouseMove(parked, parked.width / 2, parked.height / 2)
        tryCompare(parked, "hovered", true)
        checkEntries(bar, "pointer parked")

        // The first entry's mnemonic opens its menu.
        const file = bar.itemAt(0)
        keySequence(file.Tessaro.MnemonicData.sequence)
        tryCompare(bar.menus[0], "opened", true)
        verify(file.highlighted)
        verify(parked.hovered)
        checkEntries(bar, "after the mnemonic")

        // Right, then Left, from the open menu walk the bar.
        for (const [key, index] of [[Qt.Key_Right, 1], [Qt.Key_Right, 2], [Qt.Key_Left, 1]]) {
            keyClick(key)
            tryCompare(bar.itemAt(index), "highlighted", true)
            tryCompare(bar.menus[index], "opened", true)
            checkEntries(bar, "after a key to " + bar.itemAt(index).text)
        }
        keyClick(Qt.Key_Escape)
        tryCompare(bar.menus[1], "visible", false)
        mouseMove(testCase, 590, 490)
    }

    // The block fades linearly over the short duration.
    function test_fade() {
        verify(SolvaneTest.setFrameworkDurations(200, 400, 800, 1600))
        const entry = createTemporaryObject(entryComponent, testCase, { text: "View" })
        // Timed by the test's own clock.
        SolvaneTest.holdAnimationClock()
        entry.highlighted = true
        SolvaneTest.advanceAnimationClock(100)
        const opacity = entry.background.opacity
        verify(opacity > 0.05 && opacity < 0.65, `mid-fade ${opacity}`)
        SolvaneTest.advanceAnimationClock(400)
        compare(entry.background.opacity, 0.7)
    }

    function test_mnemonicPattern_data() {
        return [
            { tag: "plain", text: "File", enabled: true },
            { tag: "explicit", text: "&File", enabled: false },
            { tag: "doubled", text: "R&&D", enabled: false },
            { tag: "doubled at end", text: "R&&", enabled: true },
        ]
    }
    function test_mnemonicPattern(data) {
        const entry = createTemporaryObject(entryComponent, testCase, { text: data.text })
        compare(entry.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.MenuItem)
        compare(entry.Tessaro.MnemonicData.label, data.text)
        compare(findShortcut(entry).enabled, data.enabled)
    }

    // A click or the entry's Alt+letter opens its menu; the keyboard then walks it and
    // triggers an action.
    function test_openMenu() {
        const bar = createTemporaryObject(barComponent, testCase, { width: 400 })
        const saved = createTemporaryObject(spyComponent, testCase, { target: bar.save, signalName: "triggered" })
        const file = bar.itemAt(0)
        const clicked = createTemporaryObject(spyComponent, testCase, { target: file, signalName: "clicked" })
        mouseClick(file)
        tryCompare(bar.fileMenu, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(bar.fileMenu, "visible", false)

        const sequence = file.Tessaro.MnemonicData.sequence
        verify(sequence.startsWith("Alt+"), sequence)
        compare(findShortcut(file).sequence, sequence)
        keySequence(sequence)
        compare(clicked.count, 2)
        tryCompare(bar.fileMenu, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(bar.fileMenu.currentIndex, 1)
        keyClick(Qt.Key_Return)
        compare(saved.count, 1)
        tryCompare(bar.fileMenu, "visible", false)

        // Disabled, the entry has no mnemonic.
        file.enabled = false
        compare(file.Tessaro.MnemonicData.sequence, "")
    }

    function test_separator() {
        const separator = createTemporaryObject(separatorComponent, testCase)
        compare(separator.hoverEnabled, false)
        compare(separator.focusPolicy, Qt.NoFocus)
        compare(separator.background, null)
        compare(separator.topPadding, Tessaro.Units.smallSpacing / 2)
        compare(separator.bottomPadding, Tessaro.Units.smallSpacing / 2)
        verify(separator.contentItem instanceof Tessaro.Separator)
        compare(separator.contentItem.implicitWidth, Tessaro.Units.gridUnit * 8)
        compare(separator.contentItem.implicitHeight, 1)
        compare(separator.implicitHeight, 1 + Tessaro.Units.smallSpacing)
        compare(separator.implicitWidth, Tessaro.Units.gridUnit * 8 + separator.leftPadding + separator.rightPadding)
        mouseClick(separator)
        compare(separator.activeFocus, false)
    }

    function test_separatorOddSpacing() {
        verify(SolvaneTest.setFrameworkSpacings(5, 8))
        const separator = createTemporaryObject(separatorComponent, testCase)
        compare(separator.topPadding, 2.5)
        compare(separator.bottomPadding, 2.5)
        compare(separator.implicitHeight, 6)
        verify(SolvaneTest.setFrameworkSpacings(4, 8))
        compare(separator.implicitHeight, 5)
    }
}
