import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Gallery

// The gallery as a new user meets it: every page chosen from the side list, the drawer or
// the menus loads; File > Overview brings the overview back; what the overview holds open
// in place (dialogs, a menu, a combo box's list, tool tips) closes when another page is shown
// and opens again when the overview is back.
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
    // What the overview opens in place for a user to see.
    readonly property var heldOpen: ["Sign in", "Delete the file?", "Pick one", "A tool tip above its item"]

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
    function expectHeldOpen() {
        for (const name of heldOpen)
            tryCompare(popupNamed(name), "visible", true, 5000, name)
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
        expectHeldOpen()
    }

    // Each entry of the side list in turn, one page replacing the other above the overview;
    // the overview's pop-ups stay closed throughout, and File > Overview brings it back with
    // them.
    function test_sideList() {
        expectHeldOpen()
        for (let i = 0; i < GalleryPages.names.length; ++i) {
            clickListEntry(pageList, i)
            expectPage(GalleryPages.names[i])
            expectOverviewPopupsClosed("after choosing " + GalleryPages.names[i])
        }
        overviewFromMenu()
        expectHeldOpen()
    }

    // With a page that opens nothing of its own, nothing is drawn over it or the list.
    function test_nothingLeftOverThePage() {
        expectHeldOpen()
        clickListEntry(pageList, GalleryPages.names.indexOf("Button"))
        expectPage("Button")
        const root = gallery.contentItem.parent
        const overlay = findItem(root, i => i instanceof T.Overlay)
        verify(overlay)
        expectOverviewPopupsClosed("after choosing Button")
        compare(arrayOf(overlay.children).filter(c => c.visible).map(String), [])
        overviewFromMenu()
        expectHeldOpen()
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
        expectHeldOpen()
    }

    // The tool bar's Overview button comes back too, and is off on the overview itself.
    function test_overviewButton() {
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
        expectHeldOpen()
    }
}
