import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Gallery
import SolvaneTest

// The gallery as a new user meets it: every page chosen from the side list, the drawer or
// the menus loads and shows its own content; File > Overview brings the overview back; what
// the overview holds open in place (dialogs, a menu, a combo box's list, tool tips) shows only
// while its place is in view, closes when another page is shown and opens again when the
// overview is back.
TestCase {
    id: testCase
    name: "GalleryPages"
    when: windowShown

    property T.ApplicationWindow gallery: null
    property T.StackView stack: null
    property ListView pageList: null
    property T.Drawer drawer: null
    property Item overview: null
    property var overviewPopups: []

    // A list property as an array.
    function arrayOf(list) {
        const result = []
        for (let i = 0; i < list.length; ++i)
            result.push(list[i])
        return result
    }

    function findItem(root, test) {
        if (test(root))
            return root
        for (const child of arrayOf(root.children)) {
            const found = findItem(child, test)
            if (found)
                return found
        }
        return null
    }

    // Pop-ups declared anywhere below `root`, and the lists of its combo boxes.
    function popupsIn(root) {
        const found = []
        const walk = object => {
            if (object instanceof T.Popup) {
                found.push(object)
                return
            }
            if (!(object instanceof Item))
                return
            if (object instanceof T.ComboBox)
                found.push(object.popup)
            for (const child of arrayOf(object.data))
                walk(child)
        }
        walk(root)
        return found
    }

    function describe(popup) {
        return String(popup) + " " + (popup.title || popup.text || "")
    }
    function popupNamed(name) {
        const popup = overviewPopups.find(p => p.title === name || p.text === name)
        verify(popup, "the overview holds " + name)
        return popup
    }
    // What the overview holds open in place for a user to see: three dialogs, a menu and a
    // combo box's list that no click closes, and two tool tips.
    readonly property var heldDialogs: ["Sign in", "Delete the file?", "Pick one"]
    readonly property var heldTips: ["A tool tip above its item", "Turns the wireless network adapter on and off. "
        + "While it is off, no network is searched for and the battery lasts longer."]
    property var held: []

    function sceneRect(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height)
    }
    // The pop-up's own item (background, header, content, footer), where Qt placed it.
    function popupRect(popup) {
        return sceneRect(popup.contentItem.parent)
    }
    function inside(inner, outer) {
        return inner.x >= outer.x - 0.5 && inner.y >= outer.y - 0.5
            && inner.x + inner.width <= outer.x + outer.width + 0.5
            && inner.y + inner.height <= outer.y + outer.height + 0.5
    }
    function overlaps(a, b) {
        return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
            && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
    }
    function rectText(r) {
        return "(" + [r.x, r.y, r.width, r.height].map(v => Math.round(v)).join(", ") + ")"
    }
    // The overview's section (a type's title and page) that holds `item`.
    function sectionOf(item) {
        for (let i = item; i && i.parent; i = i.parent) {
            if (i.parent instanceof Flow)
                return i
        }
        return null
    }
    function heldShown() {
        return held.filter(p => p.visible).map(describe)
    }
    // The place a page keeps for a held pop-up: a dialog's slot, the menu's, the box and its
    // list, the item and its tip.
    function placeOf(popup) {
        return popup instanceof T.ToolTip || popup.parent instanceof T.ComboBox ? popup.parent.parent : popup.parent
    }
    // Every held pop-up that shows lies in its place (not moved by Qt to keep it in the
    // window), in its section, in view, over nothing else of the window: not over the tool
    // bar, the side list or the Files pane.
    function expectHeldInPlace(when) {
        const area = sceneRect(stack)
        const others = [["tool bar", gallery.header], ["side list", pageList], ["Files pane", tablePane]]
        for (const popup of held.filter(p => p.visible)) {
            const place = popupRect(popup)
            const what = describe(popup) + " at " + rectText(place) + " " + when
            verify(inside(place, sceneRect(placeOf(popup))), what + ": outside its place " + rectText(sceneRect(placeOf(popup))))
            verify(inside(place, sceneRect(sectionOf(popup.parent))), what + ": outside its section")
            verify(inside(place, area), what + ": outside the page area " + rectText(area))
            for (const [name, item] of others)
                verify(!overlaps(place, sceneRect(item)), what + ": over the " + name)
        }
    }
    // Back on the overview: the pop-ups held there before are open again, in place.
    function expectHeldAgain(before, when) {
        tryVerify(() => String(heldShown()) === String(before), 5000,
                  when + ": " + heldShown() + " instead of " + before)
        expectHeldInPlace(when)
    }
    property Flickable scroller: null
    property Item tablePane: null
    // The overview scrolled so that the dialog page's dialogs are in view.
    function scrollToDialogs() {
        scroller.contentY = 0
        const slot = popupNamed("Pick one").parent
        const y = slot.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, y + slot.height - scroller.height + 20)
        for (const name of heldDialogs)
            tryCompare(popupNamed(name), "visible", true, 5000, name)
        return heldShown()
    }

    function initTestCase() {
        const component = Qt.createComponent("qrc:/gallery/Main.qml")
        compare(component.status, Component.Ready, component.errorString())
        gallery = component.createObject(null)
        verify(gallery)
        waitForRendering(gallery.contentItem)
        stack = findItem(gallery.contentItem, i => i instanceof T.StackView)
        pageList = findItem(gallery.contentItem, i => i instanceof ListView)
        drawer = arrayOf(gallery.contentItem.resources).find(o => o instanceof T.Drawer)
        verify(stack && pageList && drawer)
        compare(pageList.count, GalleryPages.names.length)
        verify(GalleryPages.names.length > 50, "the pages are found: " + GalleryPages.names.length)
        compare(stack.depth, 1)
        overview = stack.currentItem
        overviewPopups = popupsIn(overview)
        held = overviewPopups.filter(p => p.closePolicy === T.Popup.NoAutoClose || heldTips.includes(p.text))
        compare(held.length, heldDialogs.length + heldTips.length + 2, String(held.map(describe)))
        verify(held.some(p => p instanceof T.Menu), "the menu page holds its menu")
        verify(held.some(p => p.parent instanceof T.ComboBox), "the combo box page holds its list")
        scroller = overview.contentItem
        verify(scroller instanceof Flickable)
        tablePane = findItem(gallery.contentItem, i => i instanceof T.Frame)
        verify(tablePane)
    }
    function cleanupTestCase() {
        if (gallery)
            gallery.destroy()
    }

    function init() {
        // Any warning, also one that does not come from QML, fails the test.
        failOnWarning(/.*/)
        if (stack.depth > 1)
            gallery.showOverview()
        compare(stack.currentItem, overview)
    }

    function loaderOf(page) {
        return findItem(page, i => i instanceof Loader && String(i.source).startsWith("pages/"))
    }
    function expectPage(name) {
        compare(stack.depth, 2, name)
        const page = stack.currentItem
        compare(page.typeName, name)
        const loader = loaderOf(page)
        verify(loader, name)
        compare(String(loader.source), "pages/" + name + "Page.qml")
        compare(loader.status, Loader.Ready, name)
        verify(loader.item, name)
        verify(loader.item.implicitWidth > 0 && loader.item.implicitHeight > 0, name)
        compare(pageList.currentIndex, GalleryPages.names.indexOf(name), name)
        compare(overview.visible, false, name)
    }
    // Closing at once; gone once their fades out have run.
    function expectOverviewPopupsClosed(when) {
        compare(overviewPopups.filter(p => p.opened).map(describe), [], when)
        tryVerify(() => overviewPopups.every(p => !p.visible), 5000, when)
    }

    function clickListEntry(list, index) {
        list.positionViewAtIndex(index, ListView.Contain)
        const entry = list.itemAtIndex(index)
        verify(entry, "entry " + index + " is shown")
        compare(entry.text, GalleryPages.names[index])
        mouseClick(entry)
    }
    function chooseFromMenu(menuIndex, itemIndex) {
        const bar = gallery.menuBar
        const menu = bar.menuAt(menuIndex)
        mouseClick(bar.itemAt(menuIndex))
        // Qt 6.4's menu bar, with hover on (Basic and Fusion alike), takes the first click on
        // an entry whose menu a chosen item closed as closing it again: a user clicks twice.
        if (!menu.visible)
            mouseClick(bar.itemAt(menuIndex))
        tryCompare(menu, "opened", true)
        mouseClick(menu.itemAt(itemIndex))
        tryCompare(menu, "visible", false)
    }
    function overviewFromMenu() {
        chooseFromMenu(0, 0) // File > Overview
        compare(stack.depth, 1)
        compare(stack.currentItem, overview)
        compare(pageList.currentIndex, -1)
    }

    // The overview shows every page, and what it holds open is open.
    function test_overview() {
        const loaders = []
        const walk = item => {
            if (item instanceof Loader && String(item.source).startsWith("pages/"))
                loaders.push(item)
            for (const child of arrayOf(item.children))
                walk(child)
        }
        walk(overview)
        compare(loaders.length, GalleryPages.names.length)
        for (const loader of loaders) {
            compare(loader.status, Loader.Ready, String(loader.source))
            verify(loader.item, String(loader.source))
        }
        scrollToDialogs()
        expectHeldInPlace("with the dialogs in view")
    }

    // The overview scrolled from top to bottom and back in steps of a third of its height:
    // a held pop-up shows only while its place is in view, and every one shows at some step.
    function test_overviewScrolled() {
        const seen = new Set()
        const step = scroller.height / 3
        const bottom = scroller.contentHeight - scroller.height
        verify(bottom > scroller.height, "the overview scrolls")
        const positions = []
        for (let y = 0; y < bottom; y += step)
            positions.push(y)
        positions.push(bottom)
        // And each place at the top and at the bottom edge of the view, and a little beyond.
        for (const popup of held) {
            scroller.contentY = 0
            const place = placeOf(popup)
            const top = place.mapToItem(scroller.contentItem, 0, 0).y
            for (const d of [-20, -1, 0, 1, 20]) {
                positions.push(Math.max(0, Math.min(bottom, top + d)))
                positions.push(Math.max(0, Math.min(bottom, top + place.height - scroller.height + d)))
            }
        }
        for (const y of positions.concat(positions.slice().reverse())) {
            scroller.contentY = y
            expectHeldInPlace("scrolled to " + Math.round(y))
            for (const popup of held.filter(p => p.visible))
                seen.add(popup)
        }
        compare(held.filter(p => !seen.has(p)).map(describe), [], "held pop-ups never shown")
        // Wider and narrower: what wraps to other places follows.
        scrollToDialogs()
        for (const width of [1100, 1700, 1400]) {
            gallery.width = width
            expectHeldInPlace("at width " + width)
        }
    }

    // What a user opens over the overview (a modal dialog, the drawer) covers what it holds
    // open: the dimming lies over the held combo list, also one that comes into view while
    // the dialog or drawer is open, and no held pop-up lies over the dialog.
    function test_heldBelowWhatOpens_data() {
        return [
            { tag: "modal dialog", opener: "dialog", comesIntoView: false },
            { tag: "modal dialog, list scrolled into view", opener: "dialog", comesIntoView: true },
            { tag: "drawer", opener: "drawer", comesIntoView: false },
            { tag: "drawer, list scrolled into view", opener: "drawer", comesIntoView: true },
        ]
    }
    function test_heldBelowWhatOpens(data) {
        const list = held.find(p => p.parent instanceof T.ComboBox)
        scroller.contentY = 0
        const listInView = Math.max(0, list.parent.mapToItem(scroller.contentItem, 0, 0).y - 100)
        const overlay = findItem(gallery.contentItem.parent, i => i instanceof T.Overlay)
        // The overlay's child drawn on top at the rectangle's centre: the highest z, and of
        // equal ones the last (childAt() goes by the list alone).
        const topAt = (rect) => {
            const centre = overlay.mapFromItem(null, rect.x + rect.width / 2, rect.y + rect.height / 2)
            let top = null
            for (const child of arrayOf(overlay.children)) {
                const p = child.mapFromItem(overlay, centre.x, centre.y)
                if (child.visible && child.contains(p) && (!top || child.z >= top.z))
                    top = child
            }
            return top
        }
        const listItem = list.contentItem.parent
        const opened = data.opener === "drawer" ? drawer
            : arrayOf(gallery.contentItem.resources).find(o => o instanceof T.Dialog && o.title === "About the gallery")
        verify(opened)
        if (data.comesIntoView) {
            compare(list.visible, false)
            opened.open()
            tryCompare(opened, "opened", true)
            scroller.contentY = listInView
        } else {
            scroller.contentY = listInView
            tryCompare(list, "opened", true)
            compare(topAt(popupRect(list)), listItem, "the held list shows")
            opened.open()
            tryCompare(opened, "opened", true)
        }
        tryCompare(list, "visible", true)
        verify(topAt(popupRect(list)) !== listItem, "the held list lies over the " + data.opener + "'s dimming")
        if (data.opener === "dialog")
            compare(topAt(popupRect(opened)), opened.contentItem.parent, "the dialog is on top")
        opened.close()
        tryCompare(opened, "visible", false)
        compare(topAt(popupRect(list)), listItem, "the held list shows again")
    }

    function test_sideList() {
        const before = scrollToDialogs()
        for (let i = 0; i < GalleryPages.names.length; ++i) {
            clickListEntry(pageList, i)
            expectPage(GalleryPages.names[i])
            expectOverviewPopupsClosed("after choosing " + GalleryPages.names[i])
            expectOwnContent(GalleryPages.names[i])
        }
        overviewFromMenu()
        expectHeldAgain(before, "back from the side list")
    }

    // Everything under `item` that shows, with the part of it its clipping views let through
    // (clipped by nothing above `root`).
    function shownParts(root, test) {
        const found = []
        const walk = (item, clipRect) => {
            if (!item.visible)
                return
            let rect = sceneRect(item)
            if (test(item)) {
                const x = Math.max(rect.x, clipRect.x), y = Math.max(rect.y, clipRect.y)
                const r = Math.min(rect.x + rect.width, clipRect.x + clipRect.width)
                const b = Math.min(rect.y + rect.height, clipRect.y + clipRect.height)
                if (r - x > 0.5 && b - y > 0.5)
                    found.push({ item: item, rect: rect })
            }
            let inner = clipRect
            if (item.clip) {
                const x = Math.max(rect.x, clipRect.x), y = Math.max(rect.y, clipRect.y)
                inner = Qt.rect(x, y, Math.min(rect.x + rect.width, clipRect.x + clipRect.width) - x,
                                Math.min(rect.y + rect.height, clipRect.y + clipRect.height) - y)
            }
            for (const child of arrayOf(item.children))
                walk(child, inner)
        }
        walk(root, Qt.rect(-1e6, -1e6, 2e6, 2e6))
        return found
    }
    function textsIn(root) {
        const texts = []
        const walk = item => {
            if (typeof item.text === "string")
                texts.push(item.text)
            for (const child of arrayOf(item.children))
                walk(child)
        }
        walk(root)
        for (const popup of popupsIn(root).filter(p => p.visible))
            walk(popup.contentItem.parent)
        return texts
    }

    // A page chosen on its own shows its own content: no text reads "undefined", what it
    // holds open shows, and every button it shows lies in the page area.
    function expectOwnContent(name) {
        const page = loaderOf(stack.currentItem).item
        const texts = textsIn(page)
        compare(texts.filter(t => t.includes("undefined")), [], name + ": texts")
        if (name === "SwipeView")
            verify(["First page", "Second page", "Third page"].every(t => texts.includes(t)), String(texts))
        const pagePopups = popupsIn(page)
        if (name === "Menu")
            verify(pagePopups.some(p => p instanceof T.Menu && p.visible), "the held menu shows")
        const area = sceneRect(stack)
        for (const part of shownParts(page, i => i instanceof T.AbstractButton))
            verify(inside(part.rect, area), name + ": " + String(part.item) + " " + (part.item.text || "")
                   + " at " + rectText(part.rect) + " outside the page area " + rectText(area))
        for (const popup of pagePopups.filter(p => p.visible))
            verify(inside(popupRect(popup), area), name + ": " + describe(popup) + " at "
                   + rectText(popupRect(popup)) + " outside the page area " + rectText(area))
    }

    // WCAG's contrast ratio of two opaque colours.
    function luminance(c) {
        const lin = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b)
    }
    function contrast(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }
    function readFile(path) {
        const request = new XMLHttpRequest()
        request.open("GET", "file://" + path, false)
        request.send()
        return request.responseText
    }
    // A page's own colours (the custom button's face, the swipe delegate's "Delete" behind
    // the row) come from the scheme like the text they carry: they read at 4.5:1 or more,
    // at rest and pressed, in the light and the dark scheme.
    function test_ownColoursContrast_data() {
        return [
            { tag: "custom button", page: "AbstractButton", text: "Custom", pressable: true },
            { tag: "swiped row's action", page: "SwipeDelegate", text: "Delete", pressable: false },
        ]
    }
    function test_ownColoursContrast(data) {
        clickListEntry(pageList, GalleryPages.names.indexOf(data.page))
        expectPage(data.page)
        // (The swiped row builds its action as it opens.)
        const find = () => findItem(loaderOf(stack.currentItem).item,
                                    i => i.text === data.text && !!i.background && i.background.visible)
        tryVerify(find, 5000, data.text)
        const item = find()
        // The text's colour: a button's label, or the label itself.
        const textItem = item instanceof T.AbstractButton ? item.contentItem : item
        const darkScheme = readFile(SolvaneTest.configHome + "/SolvaneDark.colors")
        verify(darkScheme.includes("[Colors:Button]"), "the dark scheme is read")
        const check = scheme => {
            for (const down of data.pressable ? [false, true] : [false]) {
                if (down)
                    mousePress(item)
                compare(!!item.down, down)
                const ratio = contrast(textItem.color, item.background.color)
                verify(ratio >= 4.5, scheme + (down ? ", pressed: " : ": ") + textItem.color + " on "
                       + item.background.color + " reads at " + ratio.toFixed(2) + ":1")
                if (down)
                    mouseRelease(item)
            }
        }
        check("light")
        const lightText = String(textItem.color)
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            tryVerify(() => String(textItem.color) !== lightText, 5000, "the scheme changes")
            check("dark")
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
        tryVerify(() => String(textItem.color) === lightText, 5000, "the light scheme is back")
    }

    // With a page that opens nothing of its own, nothing is drawn over it or the list.
    function test_nothingLeftOverThePage() {
        const before = scrollToDialogs()
        clickListEntry(pageList, GalleryPages.names.indexOf("Button"))
        expectPage("Button")
        const root = gallery.contentItem.parent
        const overlay = findItem(root, i => i instanceof T.Overlay)
        verify(overlay)
        expectOverviewPopupsClosed("after choosing Button")
        compare(arrayOf(overlay.children).filter(c => c.visible).map(String), [])
        overviewFromMenu()
        expectHeldAgain(before, "back from Button")
    }

    // The drawer, opened from the tool bar or from View > Pages…, chooses a page too.
    function test_drawer_data() {
        const names = GalleryPages.names
        return [
            { tag: "tool bar, first", index: 0, fromMenu: false },
            { tag: "tool bar, last", index: names.length - 1, fromMenu: false },
            { tag: "menu, dialog", index: names.indexOf("Dialog"), fromMenu: true },
            { tag: "menu, middle", index: Math.floor(names.length / 2), fromMenu: true },
        ]
    }
    function test_drawer(data) {
        const before = scrollToDialogs()
        // A first page, so that the drawer's choice replaces one.
        clickListEntry(pageList, GalleryPages.names.indexOf("Label"))
        expectPage("Label")
        if (data.fromMenu) {
            chooseFromMenu(1, 0) // View > Pages…
        } else {
            const pagesButton = findItem(gallery.header, i => i instanceof T.ToolButton && i.text === "Pages")
            verify(pagesButton)
            mouseClick(pagesButton)
        }
        tryCompare(drawer, "opened", true)
        const list = findItem(drawer.contentItem, i => i instanceof ListView)
        verify(list)
        clickListEntry(list, data.index)
        expectPage(GalleryPages.names[data.index])
        tryCompare(drawer, "visible", false)
        expectOverviewPopupsClosed("after choosing from the drawer")
        overviewFromMenu()
        expectHeldAgain(before, "back from the drawer's page")
    }

    // The tool bar's Overview button comes back too, and is off on the overview itself.
    function test_overviewButton() {
        const before = scrollToDialogs()
        const back = findItem(gallery.header, i => i instanceof T.ToolButton && i.text === "Overview")
        verify(back)
        verify(!back.enabled)
        clickListEntry(pageList, GalleryPages.names.indexOf("CheckBox"))
        clickListEntry(pageList, GalleryPages.names.indexOf("Slider"))
        expectPage("Slider")
        verify(back.enabled)
        mouseClick(back)
        compare(stack.depth, 1)
        compare(stack.currentItem, overview)
        expectHeldAgain(before, "back by the tool bar")
    }
}
