import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Menu: size from its widest item, background and shadow, scrolling only when taller than
// its window, the hover rule, and mouse and keyboard use with actions and submenus.
TestCase {
    id: testCase
    name: "Menu"
    width: 600
    height: 500
    visible: true
    when: windowShown

    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "First" }
            MenuItem { text: "Second" }
            MenuItem { text: "Third" }
        }
    }
    Component { id: emptyMenu; Menu {} }
    Component { id: itemComponent; MenuItem {} }
    Component { id: separatorComponent; MenuSeparator {} }
    Component { id: blockComponent; Rectangle { implicitWidth: 50; color: "grey" } }
    Component { id: plainBackground; Item {} }

    // File, Edit (a submenu holding Copy and Paste), a separator, a disabled entry and Quit.
    Component {
        id: actionMenu
        Menu {
            property alias quit: quitAction
            property alias copy: copyAction
            property alias sub: subMenu
            Action { text: "New file"; shortcut: "Ctrl+N" }
            Menu {
                id: subMenu
                title: "Edit"
                Action { id: copyAction; text: "Copy" }
                Action { text: "Paste" }
            }
            MenuSeparator {}
            Action { text: "Unavailable"; enabled: false }
            Action { id: quitAction; text: "Quit" }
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
    function openMenu(menu) {
        menu.open()
        tryCompare(menu, "opened", true)
    }
    function itemCentre(item) {
        return item.mapToItem(testCase, item.width / 2, item.height / 2)
    }

    function test_defaults() {
        const menu = createTemporaryObject(menuComponent, testCase)
        openMenu(menu)
        compare(menu.padding, Tessaro.Units.smallSpacing)
        compare(menu.margins, 0)
        compare(menu.overlap, Impl.Units.smallBorder)
        compare(menu.z, menu.Tessaro.OverlayZStacking.z)

        const bg = menu.background
        compare(bg.radius, Impl.Units.smallRadius)
        compare(bg.implicitWidth, Tessaro.Units.gridUnit * 8)
        compare(bg.implicitHeight, Impl.Units.mediumControlHeight)
        compare(bg.color, menu.Tessaro.Theme.backgroundColor)
        compare(bg.border.width, Impl.Units.smallBorder)
        compare(bg.border.color, Impl.Theme.separatorColor())
        let shadow = null
        for (let i = 0; i < bg.children.length; ++i) {
            if (bg.children[i] instanceof Impl.LargeShadow)
                shadow = bg.children[i]
        }
        verify(shadow, "the background holds the large shadow")
        // Every menu is drawn in its window's overlay on this Qt.
        compare(shadow.visible, true)
        compare(shadow.radius, bg.radius)

        const list = menu.contentItem
        verify(list instanceof ListView)
        compare(list.model, menu.contentModel)
        compare(list.highlightMoveDuration, 0)
        compare(list.keyNavigationWraps, true)
        menu.currentIndex = 1
        verify(list.highlightItem instanceof Impl.ListViewHighlight)
        compare(list.highlightItem.alwaysCurveCorners, true)
        compare(list.highlightItem.count, 3)
        verify(list.T.ScrollBar.vertical)
        compare(list.T.ScrollBar.vertical.z, 9999, "the style's scroll bar")

        // The template makes items for actions from the style's menu item.
        const made = menu.delegate.createObject(null)
        verify(made instanceof T.MenuItem)
        compare(made.spacing, Tessaro.Units.mediumSpacing)
        made.destroy()
    }

    // Opening fades in over the short duration, out-cubic; closing fades out, in-cubic. The
    // fades' states are read at once: a wait for the middle of a fade can be stretched past
    // its end on a slow machine.
    function test_fades() {
        verify(SolvaneTest.setFrameworkDurations(200, 400, 800, 1600))
        const menu = createTemporaryObject(menuComponent, testCase)
        menu.open()
        verify(menu.enter.running)
        verify(menu.opacity < 1, `entering ${menu.opacity}`)
        tryCompare(menu, "opacity", 1, 1000)
        menu.close()
        verify(menu.exit.running)
        verify(menu.visible)
        tryCompare(menu, "visible", false, 1000)

        const fades = [
            { animation: menu.enter.animations[0].animations[0], from: 0, to: 1, easing: Easing.OutCubic },
            { animation: menu.exit.animations[0].animations[0], from: 1, to: 0, easing: Easing.InCubic },
        ]
        for (const fade of fades) {
            compare(fade.animation.property, "opacity")
            compare(fade.animation.from, fade.from)
            compare(fade.animation.to, fade.to)
            compare(fade.animation.duration, Tessaro.Units.shortDuration)
            compare(fade.animation.easing.type, fade.easing)
        }
    }

    // The list shows the menu's background wherever its items leave it free, while the menu
    // fades and once it is open, whatever the items draw (opaque lines, underlined letters).
    Component {
        id: markedMenu
        Menu {
            x: 20
            y: 20
            MenuItem { text: "&Open" }
            MenuSeparator {}
            MenuItem { text: "&Quit" }
        }
    }
    function test_listShowsTheBackground_data() {
        return [{ tag: "fading", fading: true }, { tag: "open", fading: false }]
    }
    function test_listShowsTheBackground(data) {
        verify(SolvaneTest.setFrameworkDurations(100, data.fading ? 4000 : 1, 1, 1))
        const menu = createTemporaryObject(markedMenu, testCase)
        // The fade is held part-way by the test's own clock.
        if (data.fading)
            SolvaneTest.holdAnimationClock()
        menu.open()
        if (data.fading) {
            for (let t = 0; t < 4000 && menu.opacity <= 0.3; t += 16)
                SolvaneTest.advanceAnimationClock(16)
            verify(menu.opacity > 0.3 && menu.opacity < 0.8, "opacity " + menu.opacity)
        } else
            tryCompare(menu, "opened", true)
        const item = menu.itemAt(0)
        waitForRendering(menu.contentItem)
        const image = grabImage(testCase)
        // Right of the label, inside the row, and in the menu's padding just beside it (the
        // shadow under a fading background differs towards the edges).
        const free = item.mapToItem(testCase, item.width - 2, item.height / 2)
        const padding = menu.background.mapToItem(testCase, menu.background.width - 2, item.y + menu.topPadding + item.height / 2)
        const seen = image.pixel(Math.round(free.x), Math.round(free.y))
        const expected = image.pixel(Math.round(padding.x), Math.round(padding.y))
        for (const channel of ["r", "g", "b"])
            fuzzyCompare(seen[channel], expected[channel], 3 / 255, channel + ` of ${seen} against ${expected}`)
        if (!data.fading)
            verify(Qt.colorEqual(expected, menu.background.color), `${expected}`)
        menu.close()
    }

    // A short menu is eight grid units wide, never lower than a control; otherwise it takes
    // its widest shown item, separators and plain items included.
    function test_size() {
        const menu = createTemporaryObject(emptyMenu, testCase)
        const shortItem = createTemporaryObject(itemComponent, null, { text: "A" })
        menu.addItem(shortItem)
        openMenu(menu)
        const paddings = 2 * Tessaro.Units.smallSpacing
        compare(menu.implicitWidth, Tessaro.Units.gridUnit * 8)
        compare(menu.width, Tessaro.Units.gridUnit * 8)
        compare(menu.implicitHeight, Math.max(Impl.Units.mediumControlHeight, shortItem.implicitHeight + paddings))

        const block = createTemporaryObject(blockComponent, null, { implicitWidth: 400, implicitHeight: 10 })
        menu.addItem(block)
        tryCompare(menu, "implicitWidth", 400 + paddings)
        compare(menu.width, 400 + paddings)
        compare(shortItem.width, 400)
        tryCompare(menu, "implicitHeight", shortItem.implicitHeight + 10 + paddings)
        block.visible = false
        tryCompare(menu, "implicitWidth", Tessaro.Units.gridUnit * 8)
        block.visible = true

        const longItem = createTemporaryObject(itemComponent, null, { text: "A much longer item text than the others" })
        menu.insertItem(0, longItem)
        const separator = createTemporaryObject(separatorComponent, null)
        menu.addItem(separator)
        tryVerify(() => separator.parent === menu.contentItem.contentItem)
        compare(menu.contentItem.implicitWidth, Math.max(400, longItem.implicitWidth, separator.implicitWidth))

        // Insets count with the background.
        menu.removeItem(block)
        menu.removeItem(longItem)
        menu.leftInset = 3
        menu.rightInset = 5
        tryCompare(menu, "implicitWidth", Tessaro.Units.gridUnit * 8 + 8)
    }

    function test_overlap() {
        const menu = createTemporaryObject(menuComponent, testCase)
        compare(menu.overlap, 1)
        menu.background = createTemporaryObject(plainBackground, testCase)
        compare(menu.overlap, 0)
        menu.background = null
        compare(menu.overlap, 0)
    }

    // The list scrolls and clips only when the menu would not fit its window's height.
    function test_scrolling_data() {
        return [
            { tag: "fits exactly", extra: 0, interactive: false },
            { tag: "one pixel too tall", extra: 1, interactive: true },
        ]
    }
    function test_scrolling(data) {
        const menu = createTemporaryObject(emptyMenu, testCase)
        const block = createTemporaryObject(blockComponent, null, {
            implicitHeight: testCase.height - 2 * Tessaro.Units.smallSpacing + data.extra })
        menu.addItem(block)
        openMenu(menu)
        const list = menu.contentItem
        tryCompare(list, "contentHeight", block.implicitHeight)
        compare(list.interactive, data.interactive)
        compare(list.clip, data.interactive)
    }
    function test_scrollingWithoutWindow() {
        const menu = createTemporaryObject(menuComponent, null)
        compare(menu.contentItem.interactive, false)
        compare(menu.contentItem.clip, false)
    }

    // The pointer leaving a highlighted plain item drops the highlight; leaving an item
    // that opens a submenu keeps it.
    function test_hover() {
        const menu = createTemporaryObject(actionMenu, testCase)
        openMenu(menu)
        const plain = menu.itemAt(0), subItem = menu.itemAt(1)
        plain.hoverEnabled = true
        subItem.hoverEnabled = true
        const p = itemCentre(plain)
        mouseMove(testCase, p.x, p.y)
        tryCompare(plain, "highlighted", true)
        compare(menu.currentIndex, 0)
        tryVerify(() => menu.contentItem.currentItem === plain)
        mouseMove(testCase, 590, 490)
        tryCompare(menu, "currentIndex", -1)
        compare(plain.highlighted, false)

        const s = itemCentre(subItem)
        mouseMove(testCase, s.x, s.y)
        tryCompare(menu, "currentIndex", 1)
        tryVerify(() => menu.contentItem.currentItem === subItem)
        mouseMove(testCase, 590, 490)
        tryCompare(subItem, "hovered", false)
        compare(menu.currentIndex, 1)
        compare(subItem.highlighted, true)
        menu.close()
        tryCompare(menu, "visible", false)
    }

    // Up and Down walk the enabled items, skipping separators and disabled items and
    // wrapping; Right opens a submenu and Left closes it; Return triggers; Escape closes.
    function test_keyboard() {
        const menu = createTemporaryObject(actionMenu, testCase)
        const triggered = createTemporaryObject(spyComponent, testCase, { target: menu.quit, signalName: "triggered" })
        const copied = createTemporaryObject(spyComponent, testCase, { target: menu.copy, signalName: "triggered" })
        openMenu(menu)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 0)
        compare(menu.contentItem.currentIndex, 0)
        compare(menu.contentItem.highlightItem.currentIndex, 0)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 1)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 4, "past the separator and the disabled item")
        keyClick(Qt.Key_Up)
        compare(menu.currentIndex, 1)

        keyClick(Qt.Key_Right)
        tryCompare(menu.sub, "opened", true)
        compare(menu.sub.currentIndex, 0)
        keyClick(Qt.Key_Left)
        tryCompare(menu.sub, "visible", false)
        verify(menu.opened)
        keyClick(Qt.Key_Right)
        tryCompare(menu.sub, "opened", true)
        keyClick(Qt.Key_Return)
        compare(copied.count, 1)
        tryCompare(menu, "visible", false)

        openMenu(menu)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(menu.currentIndex, 4)
        keyClick(Qt.Key_Return)
        compare(triggered.count, 1)
        tryCompare(menu, "visible", false)

        openMenu(menu)
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        compare(triggered.count, 1)
    }

    // A context menu opened at the pointer with the right button, an action chosen with
    // the left one.
    Component {
        id: contextArea
        Rectangle {
            property alias menu: contextMenu
            property alias copy: copyAction
            width: 300
            height: 200
            color: "transparent"
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: (mouse) => contextMenu.popup(mouse.x, mouse.y)
            }
            Menu {
                id: contextMenu
                Action { id: copyAction; text: "Copy" }
                Action { text: "Paste" }
            }
        }
    }
    function test_contextMenu() {
        const area = createTemporaryObject(contextArea, testCase)
        const copied = createTemporaryObject(spyComponent, testCase, { target: area.copy, signalName: "triggered" })
        mouseClick(area, 40, 60, Qt.RightButton)
        tryCompare(area.menu, "opened", true)
        compare(area.menu.x, 40)
        compare(area.menu.y, 60)
        const first = area.menu.itemAt(0)
        mouseClick(first)
        compare(copied.count, 1)
        tryCompare(area.menu, "visible", false)
    }

    // The highlight is a rounded rectangle of the selection colours on every row, the first
    // and the last included: its corners show the menu's background.
    function test_highlightCorners_data() {
        return [ { tag: "first row", index: 0 }, { tag: "middle row", index: 1 }, { tag: "last row", index: 2 } ]
    }
    function test_highlightCorners(data) {
        Tessaro.Units.shortDuration
        const menu = createTemporaryObject(menuComponent, testCase)
        openMenu(menu)
        menu.currentIndex = data.index
        const highlight = menu.contentItem.highlightItem
        tryCompare(highlight, "y", menu.itemAt(data.index).y)
        waitForRendering(menu.contentItem)
        const image = grabImage(menu.contentItem)
        const fill = highlight.color
        const x0 = Math.round(highlight.x), y0 = Math.round(highlight.y)
        const x1 = Math.round(highlight.x + highlight.width) - 1, y1 = Math.round(highlight.y + highlight.height) - 1
        const near = (c, ref) => Math.abs(c.r - ref.r) < 0.02 && Math.abs(c.g - ref.g) < 0.02 && Math.abs(c.b - ref.b) < 0.02
        verify(near(image.pixel((x0 + x1) / 2, (y0 + y1) / 2), fill), "inside: the highlight fill")
        for (const corner of [[x0, y0], [x1, y0], [x0, y1], [x1, y1]]) {
            const c = image.pixel(corner[0], corner[1])
            verify(!near(c, fill) && !near(c, highlight.border.color),
                   `corner ${corner} is rounded off (${c})`)
        }
    }

    // A menu destroyed while it fades out takes its items along without trouble.
    function test_destroyWhileClosing() {
        const menu = createTemporaryObject(actionMenu, testCase)
        openMenu(menu)
        menu.currentIndex = 0
        menu.close()
        verify(menu.visible)
        menu.destroy()
        wait(Tessaro.Units.shortDuration + 50)
    }

    // The menu publishes whether any shown item has an indicator, an icon or an arrow;
    // anything without these members (separators, the highlight, other items) counts as none.
    Component {
        id: scanMenu
        Menu {
            x: 10
            y: 10
            MenuItem { text: "First" }
            MenuSeparator {}
            MenuItem { text: "Second" }
            Rectangle { implicitWidth: 40; implicitHeight: 10; color: "grey" }
        }
    }
    function test_scanFlags_data() {
        return [
            { tag: "plain", change: item => {}, flags: [false, false, false] },
            { tag: "checkable", change: item => { item.checkable = true }, flags: [true, false, false] },
            { tag: "checkable but hidden", change: item => { item.checkable = true; item.visible = false }, flags: [false, false, false] },
            { tag: "icon name, text only", change: item => { item.icon.name = "edit-copy"; item.display = T.AbstractButton.TextOnly }, flags: [false, true, false] },
            { tag: "icon source", change: item => { item.icon.source = "file:///nowhere.png" }, flags: [false, true, false] },
            { tag: "icon, hidden", change: item => { item.icon.name = "edit-copy"; item.visible = false }, flags: [false, false, false] },
            { tag: "submenu", submenu: true, change: item => {}, flags: [false, false, true] },
            { tag: "all", submenu: true, change: item => { item.checkable = true; item.icon.name = "edit-copy" }, flags: [true, true, true] },
        ]
    }
    function test_scanFlags(data) {
        const menu = createTemporaryObject(scanMenu, testCase)
        if (data.submenu)
            menu.addMenu(createTemporaryObject(subMenuComponent, testCase))
        openMenu(menu)
        data.change(menu.itemAt(2))
        tryVerify(() => [menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows].join() === data.flags.join(), 5000,
                  `flags ${[menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows]}`)
        const first = menu.itemAt(0)
        compare(first.__reserveSpaceForIndicator, data.flags[0])
        compare(first.__reserveSpaceForIcon, data.flags[1])
        compare(first.__reserveSpaceForArrow, data.flags[2])

        compare(menu.__itemHasIcon(null), false)
        compare(menu.__itemHasIcon(menu.itemAt(1)), false)
        compare(menu.__itemHasIcon(menu.itemAt(3)), false)
        compare(menu.__itemHasIcon(first), false)
    }
    Component { id: subMenuComponent; Menu { title: "Sub"; MenuItem { text: "Inner" } } }

    // A kind found on one item stays found while any other shown item still has it, and is
    // gone once the last one loses it, whichever item had it first.
    function test_scanFlagsFollowEveryItem_data() {
        return [
            { tag: "indicator", flag: "__hasIndicators", give: item => { item.checkable = true },
              take: item => { item.checkable = false }, restore: item => { item.checkable = true } },
            { tag: "icon", flag: "__hasIcons", give: item => { item.icon.name = "edit-copy" },
              take: item => { item.icon.name = "" }, restore: item => { item.icon.name = "edit-copy" } },
            { tag: "hidden", flag: "__hasIndicators", give: item => { item.checkable = true },
              take: item => { item.visible = false }, restore: item => { item.visible = true } },
        ]
    }
    function test_scanFlagsFollowEveryItem(data) {
        const menu = createTemporaryObject(scanMenu, testCase)
        openMenu(menu)
        const first = menu.itemAt(0), second = menu.itemAt(2)
        data.give(first)
        data.give(second)
        tryCompare(menu, data.flag, true)
        data.take(first)
        compare(menu[data.flag], true, "the second item still has it")
        data.take(second)
        tryCompare(menu, data.flag, false)
        data.restore(first)
        tryCompare(menu, data.flag, true)
    }

    // An open menu draws its items straight into the window, no layer in between: the last
    // item's mnemonic underline stays under its one letter.
    function longestInkRun(image, x0, x1, y, background) {
        let longest = 0, run = 0
        for (let x = x0; x < x1; ++x) {
            const p = image.pixel(x, y)
            const ink = Math.abs(p.r - background.r) + Math.abs(p.g - background.g) + Math.abs(p.b - background.b) > 0.6
            run = ink ? run + 1 : 0
            longest = Math.max(longest, run)
        }
        return longest
    }
    Component {
        id: underlinedMenu
        Menu {
            x: 20
            y: 40
            MenuItem { text: "Item with a long label &A" }
            MenuItem { text: "Item with a long label &B" }
            MenuItem { text: "Item with a long label &C" }
        }
    }
    function test_underlineUnderItsLetter() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        const menu = createTemporaryObject(underlinedMenu, testCase)
        openMenu(menu)
        verify(!menu.contentItem.layer.enabled)
        compare(menu.contentItem.contentItem.opacity, 1)
        waitForRendering(menu.contentItem)
        const image = grabImage(testCase)
        const background = menu.background.color
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            const content = item.contentItem
            const label = content.labelRect
            const origin = content.mapToItem(testCase, label.x, label.y)
            let longest = 0
            for (let y = Math.floor(origin.y); y < Math.ceil(origin.y + label.height); ++y)
                longest = Math.max(longest, longestInkRun(image, Math.floor(origin.x), Math.ceil(origin.x + label.width), y, background))
            // One letter's underline at most, far short of the label.
            verify(longest > 0 && longest < label.width / 4, `${item.text}: a line of ${longest} pixels under a label of ${label.width}`)
        }
    }

    // Menus of absurd sizes open, show and close at once.
    Component {
        id: hugeMenu
        Menu {
            MenuItem { text: "One" }
            MenuItem { text: "Two" }
        }
    }
    Component {
        id: hugeComboBox
        ComboBox { model: ["One", "Two", "Three"] }
    }
    function test_hugeSizes_data() {
        return [
            { tag: "menu width", combo: false, property: "width" },
            { tag: "menu height", combo: false, property: "height" },
            { tag: "menu item width", combo: false, property: "itemWidth" },
            { tag: "combo list width", combo: true, property: "width" },
            { tag: "combo list height", combo: true, property: "height" },
        ]
    }
    function test_hugeSizes(data) {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        let popup
        if (data.combo) {
            const combo = createTemporaryObject(hugeComboBox, testCase)
            popup = combo.popup
        } else {
            popup = createTemporaryObject(hugeMenu, testCase)
        }
        if (data.property === "itemWidth")
            popup.itemAt(0).implicitWidth = 1e308
        else
            popup[data.property] = 1e308
        popup.open()
        tryCompare(popup, "opened", true)
        waitForRendering(popup.contentItem)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // A menu longer than its window: its width and its three flags come from all its shown
    // items, also those its list has not laid out, from the first frame on; and they follow
    // changes made while it is open, however many items change at once.
    Component { id: entry; MenuItem {} }
    Component {
        id: longMenu
        Menu {
            id: menu
            property int extraCount: 0
            // Every entry of another width, the widest far down.
            Component.onCompleted: {
                for (let i = 0; i < 60; ++i)
                    addItem(entry.createObject(menu, { text: "Entry " + i + " " + "i".repeat((7 * i + 34) % 60) }))
            }
            Instantiator {
                id: extraItems
                model: menu.extraCount
                delegate: MenuItem { text: "An added entry, wider than every other entry of the menu" }
                onObjectAdded: (index, object) => menu.addItem(object)
            }
        }
    }
    function widestShownItem(menu) {
        let width = 0
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item.visible)
                width = Math.max(width, item.implicitWidth)
        }
        return width
    }
    function widestIndex(menu) {
        let widest = 0
        for (let i = 1; i < menu.count; ++i) {
            if (menu.itemAt(i).implicitWidth > menu.itemAt(widest).implicitWidth)
                widest = i
        }
        return widest
    }
    function test_longMenu_data() {
        return [
            { tag: "font", change: menu => { menu.font.pixelSize = 20 } },
            { tag: "font of one item", change: menu => { menu.itemAt(3).font.pixelSize = 30 } },
            { tag: "widest item hidden", change: menu => { menu.itemAt(widestIndex(menu)).visible = false } },
            { tag: "widest item removed", change: menu => { menu.removeItem(menu.itemAt(widestIndex(menu))) }, count: 59 },
            { tag: "last item longer", change: menu => { menu.itemAt(menu.count - 1).text += " with many more words after it" } },
            { tag: "items added", change: menu => { menu.extraCount = 3 }, count: 63 },
            { tag: "items added and taken", change: menu => { menu.extraCount = 3; [62, 61, 60].forEach(i => menu.takeItem(i)) }, same: true },
            { tag: "far item checkable before opening, not after", before: menu => { menu.itemAt(50).checkable = true },
              opened: [true, false, false], change: menu => { menu.itemAt(50).checkable = false } },
            { tag: "last item checkable", change: menu => { menu.itemAt(menu.count - 1).checkable = true }, flags: [true, false, false] },
            { tag: "last item with an icon", change: menu => { menu.itemAt(menu.count - 1).icon.name = "edit-copy" }, flags: [false, true, false] },
            { tag: "submenu added", change: menu => { menu.addMenu(createTemporaryObject(subMenuComponent, testCase)) }, flags: [false, false, true], count: 61 },
        ]
    }
    function test_longMenu(data) {
        const menu = createTemporaryObject(longMenu, testCase, { x: 10, y: 10 })
        const list = menu.contentItem
        const paddings = menu.leftPadding + menu.rightPadding
        compare(menu.count, 60)
        if (data.before)
            data.before(menu)
        menu.open()
        // Before the list has laid out a single item, and before any event.
        verify(list.contentItem.children.length < menu.count)
        compare(list.implicitWidth, widestShownItem(menu))
        compare(menu.implicitWidth, list.implicitWidth + paddings)
        tryCompare(menu, "opened", true)
        verify(list.contentItem.visibleChildren.length < menu.count, "the menu is longer than its window")
        compare([menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows], data.opened || [false, false, false])

        const before = list.implicitWidth
        data.change(menu)
        compare(menu.count, data.count || 60)
        const flags = data.flags || [false, false, false]
        compare([menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows], flags)
        tryVerify(() => list.implicitWidth === widestShownItem(menu), 5000,
                  `${list.implicitWidth} wide, the widest item ${widestShownItem(menu)}`)
        verify(data.same ? list.implicitWidth === before : list.implicitWidth !== before)
        compare(menu.implicitWidth, list.implicitWidth + paddings)
        compare(menu.itemAt(0).width, list.width)

        // The list scrolled to its end lays out other items: the width stays.
        const width = list.implicitWidth
        list.positionViewAtEnd()
        waitForRendering(list)
        compare(list.implicitWidth, width)
        compare(list.implicitWidth, widestShownItem(menu))
        compare([menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows], flags)

        // Closed and opened again, measured again at once.
        menu.close()
        tryCompare(menu, "visible", false)
        menu.open()
        compare(list.implicitWidth, widestShownItem(menu))
        compare([menu.__hasIndicators, menu.__hasIcons, menu.__hasArrows], flags)
    }
}
