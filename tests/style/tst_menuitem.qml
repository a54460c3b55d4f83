import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// MenuItem: paddings, the room it keeps for its menu's indicators, icons and arrows,
// indicators, colour set, height while hidden, mnemonics and the action's shortcut text.
TestCase {
    id: testCase
    name: "MenuItem"
    width: 600
    height: 500
    visible: true
    when: windowShown

    readonly property int spacing: Tessaro.Units.mediumSpacing
    readonly property int wide: Impl.Units.mediumHorizontalPadding
    readonly property int iconSize: Tessaro.Units.iconSizes.sizeForLabels

    Component { id: itemComponent; MenuItem { x: 10; y: 10; width: 300 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: actionComponent; Action {} }
    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "Plain" }
            MenuItem { text: "Second" }
            MenuItem { text: "Third" }
        }
    }
    Component { id: subMenuComponent; Menu { title: "Sub"; MenuItem { text: "Inner" } } }
    Component { id: menuItemInMenu; MenuItem {} }

    property bool initialShowShortcuts: false
    property var durations: []
    function initTestCase() {
        initialShowShortcuts = Application.styleHints.showShortcutsInContextMenus
        durations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                     Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
    }
    function cleanup() {
        Application.styleHints.showShortcutsInContextMenus = initialShowShortcuts
        SolvaneTest.setFrameworkDurations(durations[0], durations[1], durations[2], durations[3])
    }

    function findShortcut(control) {
        for (let i = 0; i < control.data.length; ++i) {
            if (control.data[i] instanceof Shortcut)
                return control.data[i]
        }
        return null
    }
    // Where the label starts, measured from the item's left edge.
    function labelStart(item) {
        const label = item.contentItem.labelRect
        return item.contentItem.x + label.x
    }
    function openMenu(menu) {
        menu.open()
        tryCompare(menu, "opened", true)
    }

    function test_defaults() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Item" })
        compare(item.spacing, spacing)
        compare(item.topPadding, spacing)
        compare(item.bottomPadding, spacing)
        compare(item.horizontalPadding, spacing)
        compare(item.icon.width, iconSize)
        compare(item.icon.height, iconSize)
        compare(item.Layout.fillWidth, true)
        compare(item.__controlRoot, item)
        compare(item.contentItem.control, item)
        compare(item.contentItem.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        compare(item.contentItem.text, item.Tessaro.MnemonicData.richTextLabel)
        compare(item.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.MenuItem)
        compare(item.Tessaro.MnemonicData.label, "Item")
        compare(item.background.control, item)
        // The arrow always exists and shows only for a submenu.
        verify(item.arrow)
        compare(item.arrow.visible, false)
        compare(item.arrow.source, "arrow-right")
        compare(item.arrow.implicitWidth, iconSize)
        compare(item.arrow.implicitHeight, iconSize)
        // An indicator exists only while the item is checkable.
        compare(item.indicator.visible, false)
        compare(item.indicator.item, null)
        // At rest the item names no colour set of the framework and follows its parent's.
        compare(item.Tessaro.Theme.inherit, true)
        compare(item.Tessaro.Theme.textColor, testCase.Tessaro.Theme.textColor)
        compare(item.Tessaro.Theme.backgroundColor, testCase.Tessaro.Theme.backgroundColor)
    }

    // The implicit size: paddings around the content, the height at least the
    // background's and the indicator's.
    function test_implicitSize() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Some text" })
        compare(item.implicitWidth, item.leftPadding + item.contentItem.implicitWidth + item.rightPadding)
        compare(item.implicitHeight, item.contentItem.implicitHeight + 2 * spacing)
        compare(item.baselineOffset, item.contentItem.y + item.contentItem.baselineOffset)
        item.checkable = true
        verify(item.indicator.item)
        compare(item.implicitHeight, Math.max(item.contentItem.implicitHeight, Impl.Units.inlineControlHeight) + 2 * spacing)
        // Highlighted outside a list, the background shows and its height counts.
        item.highlighted = true
        tryVerify(() => item.background.visible)
        compare(item.implicitHeight, Math.max(Impl.Units.mediumControlHeight,
                                              item.contentItem.implicitHeight + 2 * spacing))
    }

    function test_paddings_data() {
        return [
            { tag: "text", props: { text: "Text" }, left: "wide", right: "wide" },
            { tag: "text and icon", props: { text: "Text", "icon.name": "edit-copy" }, left: "spacing", right: "wide" },
            { tag: "icon only", props: { text: "Text", "icon.name": "edit-copy", display: T.AbstractButton.IconOnly }, left: "spacing", right: "spacing" },
            { tag: "text only with icon", props: { text: "Text", "icon.name": "edit-copy", display: T.AbstractButton.TextOnly }, left: "wide", right: "wide" },
            { tag: "text under icon", props: { text: "Text", "icon.name": "edit-copy", display: T.AbstractButton.TextUnderIcon }, left: "wide", right: "wide" },
            { tag: "checkable", props: { text: "Text", checkable: true }, left: "spacing", right: "wide" },
            { tag: "no text", props: {}, left: "wide", right: "spacing" },
        ]
    }
    function test_paddings(data) {
        const item = createTemporaryObject(itemComponent, testCase)
        for (const key in data.props) {
            if (key === "icon.name")
                item.icon.name = data.props[key]
            else
                item[key] = data.props[key]
        }
        compare(item.leftPadding, data.left === "wide" ? wide : spacing, "left")
        compare(item.rightPadding, data.right === "wide" ? wide : spacing, "right")
    }

    // A replaced content item without the layout's members: only the display mode widens
    // the left side, the right side keeps the plain padding.
    Component { id: plainContent; Item {} }
    function test_replacedContent() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Text" })
        item.contentItem = createTemporaryObject(plainContent, testCase)
        compare(item.leftPadding, spacing)
        compare(item.rightPadding, spacing)
        item.display = T.AbstractButton.TextOnly
        compare(item.leftPadding, wide)
        compare(item.rightPadding, spacing)
    }

    // Outside a menu an item keeps no room, and reading the menu's flags warns nothing.
    function test_outsideMenu() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Alone", checkable: true })
        compare(item.menu, null)
        compare(item.__reserveSpaceForIndicator, false)
        compare(item.__reserveSpaceForIcon, false)
        compare(item.__reserveSpaceForArrow, false)
        compare(item.contentItem.reserveSpaceForIndicator, false)
    }

    // The menu's scan, as every item sees it.
    function test_reserveFlags() {
        const menu = createTemporaryObject(menuComponent, testCase)
        openMenu(menu)
        const plain = menu.itemAt(0), second = menu.itemAt(1), third = menu.itemAt(2)
        compare(plain.__reserveSpaceForIndicator, false)
        compare(plain.__reserveSpaceForIcon, false)
        compare(plain.__reserveSpaceForArrow, false)
        compare(labelStart(plain), wide)

        // A checkable item: every item keeps an indicator's room.
        second.checkable = true
        compare(plain.__reserveSpaceForIndicator, true)
        compare(plain.contentItem.reserveSpaceForIndicator, true)
        compare(labelStart(second), spacing + Impl.Units.inlineControlHeight + spacing)
        compare(labelStart(plain), wide + Impl.Units.inlineControlHeight + spacing)
        // Hidden, it takes no part.
        second.visible = false
        compare(plain.__reserveSpaceForIndicator, false)
        second.visible = true
        compare(plain.__reserveSpaceForIndicator, true)
        second.checkable = false
        compare(plain.__reserveSpaceForIndicator, false)

        // An icon, whatever its item's display mode: items without one keep its room.
        third.display = T.AbstractButton.TextOnly
        third.icon.name = "edit-copy"
        compare(plain.__reserveSpaceForIcon, true)
        compare(labelStart(plain), wide + iconSize + spacing)
        third.icon.name = ""
        compare(plain.__reserveSpaceForIcon, false)
        third.icon.source = "file:///nowhere.png"
        compare(plain.__reserveSpaceForIcon, true)
        third.icon.source = ""

        // A submenu arrow: the others keep the arrow's room after their content.
        const plainWidth = plain.implicitWidth
        const sub = createTemporaryObject(subMenuComponent, testCase)
        menu.addMenu(sub)
        const subItem = menu.itemAt(3)
        tryCompare(subItem.arrow, "visible", true)
        // The list takes the new item into its content at its next layout.
        tryCompare(plain, "__reserveSpaceForArrow", true)
        compare(subItem.rightPadding, spacing)
        compare(plain.rightPadding, wide)
        compare(plain.implicitWidth, plainWidth + iconSize + spacing)
        compare(subItem.arrow.x + subItem.arrow.width, subItem.width - subItem.rightPadding)
        compare(subItem.arrow.y, Math.round((subItem.height - subItem.arrow.height) / 2))
        menu.removeMenu(sub)
        compare(plain.__reserveSpaceForArrow, false)
        compare(plain.implicitWidth, plainWidth)
    }

    function test_hiddenHeight() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Item" })
        const implicitHeight = item.implicitHeight
        verify(implicitHeight > 0)
        compare(item.height, implicitHeight)
        item.visible = false
        compare(item.height, 0)
        item.visible = true
        compare(item.height, implicitHeight)
    }

    function test_indicator() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Item", checkable: true })
        const check = item.indicator.item
        verify(check instanceof Impl.CheckIndicator)
        compare(check.control, item)
        compare(check.checkState, Qt.Unchecked)
        compare(check.x, item.leftPadding)
        compare(check.y, item.topPadding + (item.availableHeight - check.height) / 2)
        item.checked = true
        compare(check.checkState, Qt.Checked)
        // A tristate-looking state never shows: only checked or not.
        item.autoExclusive = true
        const radio = item.indicator.item
        verify(radio instanceof Impl.RadioIndicator)
        compare(radio.control, item)
        item.checkable = false
        compare(item.indicator.item, null)
        compare(item.indicator.visible, false)
    }

    // The indicator's and the background's loaders take no room once they have let go of
    // their items, and take it again when they load once more.
    function test_unloadedPiecesTakeNoRoom() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Item" })
        item.checkable = true
        verify(item.indicator.item)
        const indicatorWidth = item.indicator.item.implicitWidth
        verify(indicatorWidth > 0)
        compare(item.implicitIndicatorWidth, indicatorWidth)
        item.checkable = false
        compare(item.indicator.item, null)
        compare(item.implicitIndicatorWidth, 0)
        compare(item.implicitIndicatorHeight, 0)
        item.checkable = true
        compare(item.implicitIndicatorWidth, indicatorWidth)

        item.highlighted = true
        tryVerify(() => item.background.item !== null)
        compare(item.implicitBackgroundHeight, Impl.Units.mediumControlHeight)
        item.highlighted = false
        tryVerify(() => item.background.item === null)
        compare(item.implicitBackgroundWidth, 0)
        compare(item.implicitBackgroundHeight, 0)
    }

    function test_colorSet() {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Item" })
        const menu = createTemporaryObject(menuComponent, testCase)
        openMenu(menu)
        const row = menu.itemAt(0)
        compare(row.Tessaro.Theme.inherit, true)
        row.highlighted = true
        compare(row.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(row.Tessaro.Theme.inherit, false)
        // In the menu's list the row's own background never shows. Highlighted from script,
        // it is not the list's current row: no highlight lies behind it, and its text keeps
        // the button colours.
        compare(row.background.visible, false)
        compare(menu.currentIndex, -1)
        compare(row.contentItem.color, row.Tessaro.Theme.textColor)
        row.highlighted = false
        compare(row.Tessaro.Theme.inherit, true)
        // Outside a list the highlighted item's background shows, and keeps the set, its
        // text included: no list's highlight lies behind it.
        item.highlighted = true
        tryVerify(() => item.background.visible)
        compare(item.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(item.Tessaro.Theme.inherit, false)
        compare(item.contentItem.color, item.Tessaro.Theme.textColor)
    }

    // A highlighted row lies on the list's highlight, drawn in the Selection colours: its
    // label, shortcut text and submenu arrow take the Selection set's text colour, readable
    // there (WCAG contrast 4.5:1 or more) in the light and the dark scheme, wherever the menu
    // is declared and in a combo box's list. The indicator and the row's own background keep
    // the button colours; a row the highlight leaves goes back to its menu's text colour.
    Component {
        id: highlightScene
        Item {
            property alias windowMenu: windowMenu
            property alias menuBar: menuBar
            property alias toolButton: toolButton
            property alias toolMenu: toolMenu
            property alias comboBox: comboBox
            anchors.fill: parent
            MenuBar {
                id: menuBar
                width: parent.width
                Menu {
                    title: "&File"
                    Action { text: "Copy"; shortcut: "Ctrl+1" }
                    Menu { title: "More"; Action { text: "Inner" } }
                    Action { text: "Checked"; checkable: true; checked: true }
                }
            }
            ToolButton {
                id: toolButton
                y: 60
                text: "Tools"
                __showMenuArrow: true
                onClicked: toolMenu.open()
                Menu {
                    id: toolMenu
                    y: toolButton.height
                    Action { text: "Copy"; shortcut: "Ctrl+2" }
                    Menu { title: "More"; Action { text: "Inner" } }
                    Action { text: "Checked"; checkable: true; checked: true }
                }
            }
            Menu {
                id: windowMenu
                x: 200
                y: 60
                Action { text: "Copy"; shortcut: "Ctrl+3" }
                Menu { title: "More"; Action { text: "Inner" } }
                Action { text: "Checked"; checkable: true; checked: true }
            }
            ComboBox {
                id: comboBox
                x: 400
                y: 60
                model: ["One", "Two", "Three"]
            }
        }
    }
    // The groups of the shipped dark scheme that these rows and their surroundings read.
    readonly property string darkScheme: [
        "[Colors:View]", "BackgroundNormal=#1d1f22", "BackgroundAlternate=#25282b", "ForegroundNormal=#e8eaed",
        "DecorationFocus=#4f8fe6", "",
        "[Colors:Window]", "BackgroundNormal=#2a2d31", "BackgroundAlternate=#32363a", "ForegroundNormal=#e8eaed",
        "DecorationFocus=#4f8fe6", "",
        "[Colors:Button]", "BackgroundNormal=#353a3f", "BackgroundAlternate=#4d4d4d", "ForegroundNormal=#e8eaed",
        "DecorationFocus=#4f8fe6", "",
        "[Colors:Selection]", "BackgroundNormal=#3f7ed6", "BackgroundAlternate=#346bb7", "ForegroundNormal=#ffffff",
        "DecorationFocus=#4f8fe6", "",
        "[Colors:Header]", "BackgroundNormal=#23262a", "BackgroundAlternate=#2b2e32", "ForegroundNormal=#e8eaed",
        "DecorationFocus=#4f8fe6", ""
    ].join("\n")
    // WCAG 2 relative luminance and contrast ratio.
    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function test_highlightedRowColors_data() {
        const rows = []
        for (const scheme of ["light", "dark"]) {
            for (const place of ["window", "menu bar", "tool button", "combo box"])
                rows.push({ tag: `${place}, ${scheme}`, place: place, dark: scheme === "dark",
                            highlight: scheme === "dark" ? "#346bb7" : "#326cbd" })
        }
        return rows
    }
    function test_highlightedRowColors(data) {
        Application.styleHints.showShortcutsInContextMenus = true
        if (data.dark) {
            verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
            SolvaneTest.notifyPaletteChange()
        }
        try {
            const scene = createTemporaryObject(highlightScene, testCase)
            let menu = null
            switch (data.place) {
            case "window":
                menu = scene.windowMenu
                menu.open()
                break
            case "menu bar":
                menu = scene.menuBar.menuAt(0)
                mouseClick(scene.menuBar.itemAt(0))
                break
            case "tool button":
                menu = scene.toolMenu
                mouseClick(scene.toolButton)
                break
            case "combo box":
                menu = scene.comboBox.popup
                mouseClick(scene.comboBox)
                break
            }
            tryCompare(menu, "opened", true)
            const list = menu.contentItem
            for (let r = 0; r < 3; ++r) {
                let row = null
                if (data.place === "combo box") {
                    // The list opens on the current row, the first.
                    if (r > 0)
                        keyClick(Qt.Key_Down)
                    tryCompare(scene.comboBox, "highlightedIndex", r)
                    row = list.itemAtIndex(r)
                } else {
                    menu.currentIndex = r
                    row = menu.itemAt(r)
                }
                const what = `${row.text}`
                verify(row.highlighted, what)
                const highlight = list.highlightItem
                verify(highlight, what)
                tryCompare(highlight, "y", row.y)
                verify(Qt.colorEqual(highlight.color, data.highlight), `${what}: highlight ${highlight.color}`)
                const selectionText = highlight.Tessaro.Theme.textColor
                verify(Qt.colorEqual(selectionText, "#ffffff"), `${selectionText}`)

                const label = row.contentItem.color
                verify(Qt.colorEqual(label, selectionText), `${what}: label ${label}`)
                verify(contrast(label, highlight.color) >= 4.5,
                       `${what}: contrast ${contrast(label, highlight.color)}`)
                const loader = shortcutLoader(row)
                if (row.action && row.action.shortcut) {
                    tryVerify(() => loader.item !== null, 1000, what)
                    verify(Qt.colorEqual(loader.item.color, selectionText), `${what}: shortcut ${loader.item.color}`)
                }
                if (row.subMenu) {
                    verify(row.arrow.visible)
                    verify(Qt.colorEqual(row.arrow.color, selectionText), `${what}: arrow ${row.arrow.color}`)
                }
                // The rest of the row keeps the button colours.
                compare(row.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
                compare(row.Tessaro.Theme.inherit, false)
                compare(row.background.visible, false)
                if (row.checkable) {
                    const box = row.indicator.item
                    compare(box.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
                    verify(Qt.colorEqual(box.color, row.Tessaro.Theme.alternateBackgroundColor), `${what}: box ${box.color}`)
                    verify(!Qt.colorEqual(box.Tessaro.Theme.textColor, selectionText), `${what}: mark`)
                }
            }
            // The highlight gone, every row is back in its menu's text colour.
            if (data.place !== "combo box") {
                menu.currentIndex = -1
                for (let r = 0; r < 3; ++r) {
                    const row = menu.itemAt(r)
                    verify(!row.highlighted)
                    verify(Qt.colorEqual(row.contentItem.color, row.Tessaro.Theme.textColor), row.text)
                    verify(Qt.colorEqual(row.contentItem.color, menu.Tessaro.Theme.textColor), row.text)
                    verify(Qt.colorEqual(row.arrow.color, "transparent"), row.text)
                }
                // A press makes the row current: the highlight comes with it, and so does
                // the colour.
                const pressed = menu.itemAt(0)
                mousePress(pressed)
                verify(pressed.down)
                compare(menu.currentIndex, 0)
                verify(Qt.colorEqual(pressed.contentItem.color, list.highlightItem.Tessaro.Theme.textColor),
                       `pressed: ${pressed.contentItem.color}`)
                mouseRelease(pressed)
            }
            menu.close()
            tryCompare(menu, "visible", false)
        } finally {
            if (data.dark) {
                SolvaneTest.removeConfigFile("quarnglobals")
                SolvaneTest.notifyPaletteChange()
            }
        }
    }

    // The shortcut stands aside for a text with its own "&x" marker.
    function test_mnemonicPattern_data() {
        return [
            { tag: "plain", text: "Open", enabled: true },
            { tag: "explicit", text: "&Open", enabled: false },
            { tag: "explicit inside", text: "Op&en", enabled: false },
            { tag: "lone ampersand", text: "Fish & Chips", enabled: false },
            { tag: "double then blank", text: "Fish && Chips", enabled: false },
            { tag: "double then end", text: "Fish&&", enabled: true },
            { tag: "double double", text: "A&&&&", enabled: true },
            { tag: "double double then letter", text: "A&&&&B", enabled: false },
            { tag: "trailing", text: "Fish&", enabled: true },
        ]
    }
    function test_mnemonicPattern(data) {
        const item = createTemporaryObject(itemComponent, testCase, { text: data.text })
        compare(findShortcut(item).enabled, data.enabled)
    }

    function test_mnemonicActivation_data() {
        return [
            { tag: "plain", checkable: false, action: false },
            { tag: "checkable", checkable: true, action: false },
            { tag: "action", checkable: false, action: true },
        ]
    }
    function test_mnemonicActivation(data) {
        const item = createTemporaryObject(itemComponent, testCase, { text: "Mnemonic", checkable: data.checkable })
        const clicked = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "clicked" })
        const toggled = createTemporaryObject(spyComponent, testCase, { target: item, signalName: "toggled" })
        let triggered = null
        if (data.action) {
            const action = createTemporaryObject(actionComponent, testCase, { text: "Mnemonic" })
            triggered = createTemporaryObject(spyComponent, testCase, { target: action, signalName: "triggered" })
            item.action = action
        }
        const sequence = item.Tessaro.MnemonicData.sequence
        verify(sequence !== "", "the item holds a mnemonic")
        compare(findShortcut(item).sequence, sequence)
        keySequence(sequence)
        if (data.checkable) {
            compare(item.checked, true)
            compare(toggled.count, 1)
            compare(clicked.count, 0)
        } else {
            compare(clicked.count, 1)
        }
        if (triggered)
            compare(triggered.count, 1)
        // Disabled or hidden, the item cannot be reached.
        item.enabled = false
        compare(item.Tessaro.MnemonicData.sequence, "")
        keySequence(sequence)
        compare(clicked.count, data.checkable ? 0 : 1)
    }

    function shortcutLoader(item) {
        for (let i = 0; i < item.contentItem.children.length; ++i) {
            if (item.contentItem.children[i] instanceof Loader)
                return item.contentItem.children[i]
        }
        return null
    }

    // The action's shortcut in the platform's notation at the trailing end, when the
    // platform shows shortcuts in menus, in room of its own: the item is wide enough for
    // label, spacing and shortcut, and the label never runs under the shortcut.
    function test_shortcutText_data() {
        return [
            { tag: "text", shortcut: "Ctrl+Shift+C", native: "Ctrl+Shift+C", mirrored: false },
            { tag: "mirrored", shortcut: "Ctrl+Shift+C", native: "Ctrl+Shift+C", mirrored: true },
            // Keys with several bindings show the first one.
            { tag: "copy", shortcut: StandardKey.Copy, native: "Ctrl+C", mirrored: false },
            { tag: "paste", shortcut: StandardKey.Paste, native: "Ctrl+V", mirrored: false },
            { tag: "cut", shortcut: StandardKey.Cut, native: "Ctrl+X", mirrored: false },
        ]
    }
    function test_shortcutText(data) {
        const plain = createTemporaryObject(itemComponent, testCase, { text: "Copy" })
        Application.styleHints.showShortcutsInContextMenus = true
        const action = createTemporaryObject(actionComponent, testCase, { text: "Copy", shortcut: data.shortcut })
        const item = createTemporaryObject(itemComponent, testCase, { action: action })
        item.LayoutMirroring.enabled = data.mirrored
        const loader = shortcutLoader(item)
        verify(loader)
        tryVerify(() => loader.item !== null)
        compare(loader.item.text, data.native)
        verify(loader.width > 0)
        compare(loader.width, loader.item.implicitWidth)
        const content = item.contentItem
        const label = content.labelRect
        // At the trailing edge of the content, a spacing or more away from the label.
        if (data.mirrored) {
            compare(loader.x, content.horizontalPadding)
            verify(loader.x + loader.width + spacing <= label.x)
        } else {
            compare(loader.x + loader.width, content.width - content.horizontalPadding)
            verify(label.x + label.width + spacing <= loader.x)
        }
        // Widened by the shortcut and a spacing, and only by them.
        compare(item.implicitWidth, plain.implicitWidth + spacing + loader.implicitWidth)
        Application.styleHints.showShortcutsInContextMenus = false
        compare(loader.item, null)
        compare(item.implicitWidth, plain.implicitWidth)
    }

    // The widest item of a menu sets the menu's width, its shortcut included; the label stays
    // whole and clear of the shortcut. Items without a shortcut keep their width.
    Component {
        id: exportMenu
        Menu {
            id: menu
            // Not among the menu's items: an Action there would make an item of its own.
            property Action exportAction: Action { text: "Export the current document as PDF"; shortcut: "Ctrl+Shift+E" }
            MenuItem { text: "Open" }
            MenuItem { action: menu.exportAction }
        }
    }
    function test_shortcutWidensMenu() {
        const plainExport = createTemporaryObject(itemComponent, testCase, { text: "Export the current document as PDF" })
        const plainOpen = createTemporaryObject(itemComponent, testCase, { text: "Open" })
        Application.styleHints.showShortcutsInContextMenus = true
        const menu = createTemporaryObject(exportMenu, testCase)
        openMenu(menu)
        const open = menu.itemAt(0), exportItem = menu.itemAt(1)
        const loader = shortcutLoader(exportItem)
        tryVerify(() => loader.item !== null)
        verify(loader.width > 0)
        compare(open.implicitWidth, plainOpen.implicitWidth)
        compare(exportItem.implicitWidth, plainExport.implicitWidth + spacing + loader.implicitWidth)
        verify(exportItem.width >= exportItem.implicitWidth)
        const label = exportItem.contentItem.labelRect
        compare(label.width, plainExport.contentItem.labelRect.width)
        verify(label.x + label.width + spacing <= loader.x)
        compare(loader.x + loader.width, exportItem.contentItem.width - exportItem.contentItem.horizontalPadding)
    }

    // The shortcut text never holds the key: the action's shortcut fires while its menu is
    // open, also for a key with several bindings.
    Component {
        id: actionMenu
        Menu {
            id: menu
            property Action menuAction: Action { text: "Act" }
            MenuItem { action: menu.menuAction }
        }
    }
    function test_shortcutFiresInOpenMenu_data() {
        return [
            { tag: "text", shortcut: "Ctrl+Shift+E", keys: "Ctrl+Shift+E" },
            { tag: "copy", shortcut: StandardKey.Copy, keys: "Ctrl+C" },
        ]
    }
    function test_shortcutFiresInOpenMenu(data) {
        Application.styleHints.showShortcutsInContextMenus = true
        const menu = createTemporaryObject(actionMenu, testCase)
        menu.menuAction.shortcut = data.shortcut
        const triggered = createTemporaryObject(spyComponent, testCase, { target: menu.menuAction, signalName: "triggered" })
        openMenu(menu)
        tryVerify(() => shortcutLoader(menu.itemAt(0)).item !== null)
        keySequence(data.keys)
        compare(triggered.count, 1)
    }

    // Right to left: the arrow points left and stands at the left edge; the indicator at
    // the right edge.
    Component {
        id: mirroredMenu
        Menu {
            contentItem.LayoutMirroring.enabled: true
            contentItem.LayoutMirroring.childrenInherit: true
            MenuItem { text: "Checkable"; checkable: true; checked: true }
            MenuItem { text: "Plain" }
        }
    }
    function test_mirrored() {
        const menu = createTemporaryObject(mirroredMenu, testCase)
        const sub = createTemporaryObject(subMenuComponent, testCase)
        menu.addMenu(sub)
        openMenu(menu)
        const checkable = menu.itemAt(0), subItem = menu.itemAt(2)
        verify(checkable.mirrored)
        compare(subItem.arrow.source, "arrow-left")
        compare(subItem.arrow.x, subItem.rightPadding)
        const box = checkable.indicator.item
        compare(box.x, checkable.width - box.width - checkable.rightPadding)
        // The label ends a spacing before the indicator, and the plain item's label where
        // the checkable item's does.
        const labelEnd = (item) => item.contentItem.x + item.contentItem.labelRect.x + item.contentItem.labelRect.width
        compare(labelEnd(checkable), box.x - spacing)
        compare(labelEnd(menu.itemAt(1)), labelEnd(checkable))
    }

    // An application may take any of the item's pieces away, by declaration or from script;
    // the item then lays out without it and reports nothing, as under Qt's own styles.
    function test_nullPieces_data() {
        return [
            { tag: "indicator", pieces: ["indicator"] },
            { tag: "contentItem", pieces: ["contentItem"] },
            { tag: "arrow", pieces: ["arrow"] },
            { tag: "background", pieces: ["background"] },
            { tag: "indicator and arrow", pieces: ["indicator", "arrow"] },
            { tag: "all", pieces: ["indicator", "contentItem", "arrow", "background"] },
        ]
    }
    function test_nullPieces(data) {
        const declared = data.pieces.map(piece => piece + ": null").join("; ")
        const menu = createTemporaryQmlObject("import QtQuick.Controls\nMenu { x: 10; y: 10\n"
            + "property alias declared: declared\n"
            + "MenuItem { id: declared; text: \"&Declared\"; checkable: true; icon.name: \"edit-copy\"; " + declared + " }\n"
            + "MenuItem { text: \"Scripted\"; checkable: true }\n"
            + "Menu { title: \"Sub\"; MenuItem { text: \"Inner\" } } }", testCase)
        const scripted = menu.itemAt(1)
        for (const piece of data.pieces)
            scripted[piece] = null
        const subItem = menu.itemAt(2)
        for (const piece of data.pieces)
            subItem[piece] = null
        openMenu(menu)
        for (const item of [menu.declared, scripted, subItem]) {
            for (const piece of data.pieces)
                compare(item[piece], null, piece)
            item.checked = true
            item.highlighted = true
            item.display = T.AbstractButton.TextOnly
            item.display = T.AbstractButton.IconOnly
            item.display = T.AbstractButton.TextBesideIcon
            item.text = "Other"
            item.icon.name = ""
            item.checkable = false
            item.highlighted = false
            item.LayoutMirroring.enabled = true
            verify(item.implicitWidth >= 0 && item.implicitHeight >= 0)
            verify(isFinite(item.leftPadding) && isFinite(item.rightPadding) && isFinite(item.baselineOffset))
        }
        if (data.pieces.indexOf("contentItem") < 0)
            compare(menu.declared.baselineOffset, menu.declared.contentItem.y + menu.declared.contentItem.baselineOffset)
        else
            compare(menu.declared.baselineOffset, 0)
        menu.close()
        tryCompare(menu, "visible", false)
    }

    // Icons, action shortcuts and a submenu together, in a window of a larger font: every
    // label is drawn a spacing right of its icon and ends before its shortcut text, once
    // whatever moves has come to rest.
    Component {
        id: iconShortcutWindow
        ApplicationWindow {
            property alias menu: menu
            width: 500
            height: 400
            visible: true
            Menu {
                id: menu
                x: 10
                y: 10
                Action { text: "Open"; icon.name: "document-open"; shortcut: "Ctrl+O" }
                Action { text: "Save all"; icon.name: "document-save"; shortcut: "Ctrl+Shift+S" }
                Action { text: "Copy"; icon.name: "edit-copy"; shortcut: "Ctrl+C" }
                Action { text: "Plain" }
                Menu { title: "More"; Action { text: "Inner" } }
            }
        }
    }
    function test_iconsClearOfLabels_data() {
        const rows = []
        for (const size of [13, 16, 20]) {
            for (const submenu of [true, false])
                rows.push({ tag: size + " px" + (submenu ? "" : ", no submenu"), size: size, submenu: submenu })
        }
        return rows
    }
    function test_iconsClearOfLabels(data) {
        Application.styleHints.showShortcutsInContextMenus = true
        // The window's font arrives once the window is built, as from an application's settings.
        const window = createTemporaryObject(iconShortcutWindow, testCase)
        window.font.pixelSize = data.size
        waitForRendering(window.contentItem)
        const menu = window.menu
        if (!data.submenu)
            menu.removeMenu(menu.menuAt(4))
        openMenu(menu)
        tryVerify(() => SolvaneTest.runningAnimations(menu) === 0, 5000)
        for (let i = 0; i < 4; ++i) {
            const item = menu.itemAt(i)
            const content = item.contentItem
            compare(item.font.pixelSize, data.size)
            let label = null, icon = null
            for (let c = 0; c < content.children.length; ++c) {
                const child = content.children[c]
                if (child.firstLayoutCompleted === undefined)
                    continue
                if (child.elide !== undefined)
                    label = child
                else
                    icon = child
            }
            verify(label, item.text)
            // Where the layout puts the label is where it is drawn, in every item alike.
            compare(label.x, content.labelRect.x, item.text)
            compare(label.x, content.leftPadding + (i < 3 ? iconSize + spacing : 0), item.text)
            if (i < 3) {
                verify(icon && icon.visible, item.text)
                verify(icon.x + icon.width + spacing <= label.x, item.text)
                const loader = shortcutLoader(item)
                verify(loader.item !== null, item.text)
                verify(label.x + label.width <= loader.x, item.text)
            }
        }
        // The test's own window takes the keys again.
        window.destroy()
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
    }
}
