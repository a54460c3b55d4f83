import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "MenuItemBackground"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // A rounded corner leaves its corner pixel to whatever lies below; a square one draws it.
    function cornerDrawn(pixel, edgeColor) {
        const distance = Math.abs(pixel.r - edgeColor.r) + Math.abs(pixel.g - edgeColor.g) + Math.abs(pixel.b - edgeColor.b)
        return distance < 0.1
    }

    Component {
        id: itemComponent
        Item {
            property alias menuItem: menuItem
            width: 200
            height: 40
            T.MenuItem {
                id: menuItem
                width: 200
                height: 30
                background: Impl.MenuItemBackground { control: menuItem }
            }
        }
    }

    Component {
        id: highlightComponent
        Impl.ListViewHighlight {}
    }

    Component {
        id: listComponent
        ListView {
            id: list
            property bool withHighlight: false
            width: 200
            height: 300
            model: 4
            currentIndex: -1
            highlight: withHighlight ? highlightComponent : null
            delegate: T.MenuItem {
                id: listItem
                width: ListView.view.width
                height: 30
                background: Impl.MenuItemBackground { control: listItem }
            }
        }
    }

    function cornersOf(rect) {
        return [rect.topLeftRadius, rect.topRightRadius, rect.bottomLeftRadius, rect.bottomRightRadius]
    }

    function test_idle() {
        const holder = createTemporaryObject(itemComponent, testCase)
        const bg = holder.menuItem.background
        compare(bg.visible, false)
        compare(bg.active, false)
        compare(bg.item, null)
        compare(bg.isInListView, false)
        compare(bg.listViewHasHighlight, false)
        compare(bg.implicitHeight, 0)
        compare(bg.color.a, 0)
        const theme = bg.Tessaro.Theme
        verify(Qt.colorEqual(bg.normalColor, Qt.rgba(theme.backgroundColor.r, theme.backgroundColor.g, theme.backgroundColor.b, 0)))
        compare(bg.radius, Impl.Units.smallRadius)
        compare(bg.border.width, 0)
        verify(Qt.colorEqual(bg.border.color, theme.focusColor))
    }

    function test_highlightedOutsideList_data() {
        return [
            { tag: "highlighted", act: "highlight" },
            { tag: "pressed", act: "press" },
        ]
    }

    function test_highlightedOutsideList(data) {
        const holder = createTemporaryObject(itemComponent, testCase)
        const menuItem = holder.menuItem
        const bg = menuItem.background
        if (data.act === "highlight")
            menuItem.highlighted = true
        else
            mousePress(menuItem)
        verify(bg.visible)
        const rect = bg.item
        verify(rect)
        compare(rect.implicitHeight, Impl.Units.mediumControlHeight)
        compare(bg.implicitHeight, Impl.Units.mediumControlHeight)
        compare(cornersOf(rect), [Impl.Units.smallRadius, Impl.Units.smallRadius, Impl.Units.smallRadius, Impl.Units.smallRadius])
        compare(rect.border.width, Impl.Units.smallBorder)
        const theme = bg.Tessaro.Theme
        // Created in the highlighted look: nothing to fade.
        verify(Qt.colorEqual(rect.color, theme.alternateBackgroundColor))
        verify(Qt.colorEqual(rect.border.color, theme.focusColor))
        verify(Qt.colorEqual(bg.color, theme.alternateBackgroundColor))
        compare(bg.border.width, Impl.Units.smallBorder)
        compare(bg.backgroundAnimationRunning, false)
        compare(bg.borderAnimationRunning, false)

        if (data.act === "highlight")
            menuItem.highlighted = false
        else
            mouseRelease(menuItem)
        // Nothing fades out: empty at once.
        compare(bg.visible, false)
        compare(bg.item, null)
    }

    function test_insideListWithHighlight() {
        const list = createTemporaryObject(listComponent, testCase, { withHighlight: true })
        waitForItemPolished(list)
        const menuItem = list.itemAtIndex(1)
        const bg = menuItem.background
        compare(bg.isInListView, true)
        compare(bg.listViewHasHighlight, true)
        menuItem.highlighted = true
        compare(bg.visible, false)
        compare(bg.item, null)
        mousePress(menuItem)
        compare(bg.visible, false)
        compare(bg.item, null)
        mouseRelease(menuItem)
    }

    // corners: top-left, top-right, bottom-left, bottom-right (1 rounded, 0 square).
    function test_cornersInList_data() {
        return [
            { tag: "current first", count: 4, index: 0, current: 0, corners: [1, 1, 0, 0] },
            { tag: "current last", count: 4, index: 3, current: 3, corners: [0, 0, 1, 1] },
            { tag: "current middle", count: 4, index: 1, current: 1, corners: [0, 0, 0, 0] },
            { tag: "only row", count: 1, index: 0, current: 0, corners: [1, 1, 1, 1] },
            { tag: "not current", count: 4, index: 0, current: 2, corners: [0, 0, 0, 0] },
        ]
    }

    function test_cornersInList(data) {
        const list = createTemporaryObject(listComponent, testCase, { model: data.count })
        list.currentIndex = data.current
        waitForItemPolished(list)
        const menuItem = list.itemAtIndex(data.index)
        const bg = menuItem.background
        compare(bg.isInListView, true)
        compare(bg.listViewHasHighlight, false)
        menuItem.highlighted = true
        const rect = bg.item
        verify(rect)
        const r = Impl.Units.smallRadius
        compare(cornersOf(rect), data.corners.map(c => c * r))
        tryCompare(bg, "backgroundAnimationRunning", false)

        // The corners show on screen.
        waitForRendering(list)
        const image = grabImage(list)
        const p = rect.mapToItem(list, 0, 0)
        const x1 = p.x + rect.width - 1
        const y1 = p.y + rect.height - 1
        const pixels = [image.pixel(p.x, p.y), image.pixel(x1, p.y), image.pixel(p.x, y1), image.pixel(x1, y1)]
        for (let i = 0; i < 4; ++i) {
            if (data.corners[i])
                verify(!cornerDrawn(pixels[i], rect.border.color), "corner " + i + " rounded: " + pixels[i])
            else
                verify(cornerDrawn(pixels[i], rect.border.color), "corner " + i + " square: " + pixels[i])
        }
    }

    // A colour change while highlighted fades; the rectangle stays while it runs.
    function test_fadeKeepsRectangle() {
        const holder = createTemporaryObject(itemComponent, testCase)
        const menuItem = holder.menuItem
        const bg = menuItem.background
        menuItem.highlighted = true
        menuItem.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        const theme = bg.Tessaro.Theme
        compare(theme.colorSet, Tessaro.Theme.Selection)
        verify(bg.backgroundAnimationRunning)
        verify(bg.item)
        tryVerify(() => Qt.colorEqual(bg.item.color, theme.alternateBackgroundColor))
        tryCompare(bg, "backgroundAnimationRunning", false)
        tryCompare(bg, "borderAnimationRunning", false)
    }

    function startFade(menuItem) {
        menuItem.highlighted = true
        menuItem.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        verify(menuItem.background.backgroundAnimationRunning)
    }

    function test_flagsResetWhenUnloadedMidFade() {
        const holder = createTemporaryObject(itemComponent, testCase)
        const menuItem = holder.menuItem
        const bg = menuItem.background
        startFade(menuItem)
        // The menu closes while the fade runs: the rectangle goes with it.
        holder.visible = false
        compare(bg.item, null)
        compare(bg.backgroundAnimationRunning, false)
        compare(bg.borderAnimationRunning, false)
        menuItem.highlighted = false
        holder.visible = true
        // Not pressed, not highlighted, nothing fading: empty.
        compare(bg.visible, false)
        compare(bg.item, null)
    }

    function test_flagsResetWhenHighlightAppearsMidFade() {
        const list = createTemporaryObject(listComponent, testCase)
        waitForItemPolished(list)
        const menuItem = list.itemAtIndex(0)
        const bg = menuItem.background
        startFade(menuItem)
        list.withHighlight = true
        compare(bg.item, null)
        menuItem.highlighted = false
        list.withHighlight = false
        compare(bg.visible, false)
        compare(bg.item, null)
    }
}
