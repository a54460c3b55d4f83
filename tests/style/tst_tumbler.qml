import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest

// Tumbler: fallback size, slots and path, fading by distance, colours, input.
TestCase {
    id: testCase
    name: "Tumbler"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: tumblerComponent; Tumbler { x: 20; y: 20; model: 10 } }
    Component {
        id: emptyContent
        Tumbler {
            x: 20; y: 20
            contentItem: ListView {}
        }
    }

    // The tumbler view shows its items through an inner path view.
    function itemsOf(tumbler) {
        const view = tumbler.contentItem.children[0]
        verify(view instanceof PathView)
        let items = []
        for (let i = 0; i < view.children.length; ++i) {
            if (view.children[i].modelData !== undefined)
                items.push(view.children[i])
        }
        return items
    }

    function test_geometry() {
        const tumbler = createTemporaryObject(tumblerComponent, testCase)
        compare(tumbler.implicitWidth, 60)
        compare(tumbler.implicitHeight, 200)
        compare(tumbler.background, null)
        const view = tumbler.contentItem
        compare(view.delegateHeight, 40)
        for (const item of itemsOf(tumbler))
            compare(item.height, 40)
        compare(view.path.startX, 30)
        compare(view.path.startY, -20)
        compare(view.path.pathElements[0].y, 220)
        // A vertical line: its end straight below its start.
        compare(view.path.pointAtPercent(0), Qt.point(30, -20))
        compare(view.path.pointAtPercent(1), Qt.point(30, 220))
    }

    // The path and the slot height follow the tumbler's size, paddings and visible count.
    function test_pathFollows_data() {
        return [
            { tag: "width", props: { width: 100 }, slot: 40, x: 50, end: 220 },
            { tag: "height", props: { height: 300 }, slot: 60, x: 30, end: 330 },
            { tag: "visible count", props: { visibleItemCount: 4 }, slot: 50, x: 30, end: 225 },
            { tag: "paddings", props: { width: 90, height: 200, topPadding: 25, bottomPadding: 25, leftPadding: 10 }, slot: 30, x: 40, end: 165 },
        ]
    }
    function test_pathFollows(data) {
        const tumbler = createTemporaryObject(tumblerComponent, testCase)
        const view = tumbler.contentItem
        for (const key in data.props)
            tumbler[key] = data.props[key]
        compare(view.delegateHeight, data.slot)
        compare(view.path.startX, data.x)
        compare(view.path.startY, -data.slot / 2)
        compare(view.path.pathElements[0].y, data.end)
        compare(view.path.pointAtPercent(0), Qt.point(data.x, -data.slot / 2))
        compare(view.path.pointAtPercent(1), Qt.point(data.x, data.end))
        // The items sit in their slots, each as high as one: the current one in the middle.
        for (const item of itemsOf(tumbler))
            compare(item.height, data.slot)
        const current = itemsOf(tumbler).find(i => i.index === tumbler.currentIndex)
        tryCompare(current, "y", view.height / 2 - current.height / 2)
    }

    // Given from the start, the size and the visible count set every item's height, the
    // first item's too.
    function test_slotsFromStart_data() {
        return [
            { tag: "three", props: { visibleItemCount: 3 }, slot: 200 / 3 },
            { tag: "five", props: {}, slot: 40 },
            { tag: "seven", props: { visibleItemCount: 7 }, slot: 200 / 7 },
            { tag: "taller", props: { height: 300 }, slot: 60 },
        ]
    }
    function test_slotsFromStart(data) {
        const tumbler = createTemporaryObject(tumblerComponent, testCase, data.props)
        const items = itemsOf(tumbler)
        verify(items.some(i => i.index === 0))
        for (const item of items)
            fuzzyCompare(item.height, data.slot, 1e-9)
        fuzzyCompare(tumbler.contentItem.path.pointAtPercent(1).y, tumbler.availableHeight + data.slot / 2, 1e-9)
    }

    // A model and a delegate given later reach the view.
    Component { id: laterDelegate; Text { required property int index; text: "later " + index } }
    function test_modelAndDelegateLater() {
        const tumbler = createTemporaryObject(tumblerComponent, testCase)
        tumbler.model = ["a", "b", "c", "d", "e", "f", "g"]
        tryVerify(() => itemsOf(tumbler).some(i => i.text === "c"))
        verify(itemsOf(tumbler).every(i => "abcdefg".includes(i.text)))
        tumbler.delegate = laterDelegate
        tryVerify(() => Array.from(tumbler.contentItem.children[0].children).some(i => i.text === "later 2"))
    }

    function test_fallbackSize() {
        const tumbler = createTemporaryObject(emptyContent, testCase)
        compare(tumbler.implicitWidth, 60)
        compare(tumbler.implicitHeight, 200)
    }

    // Opacity falls from 1 at the current item to 0 half the column away.
    function test_opacity_data() {
        return [
            { tag: "five", visible: 5, table: { 0: 1, 1: 0.6, 2: 0.2, 3: 0 } },
            { tag: "three", visible: 3, table: { 0: 1, 1: 1 - 1 / 1.5, 2: 0 } },
        ]
    }
    function test_opacity(data) {
        const tumbler = createTemporaryObject(tumblerComponent, testCase,
                                              { visibleItemCount: data.visible, currentIndex: 5 })
        let seen = {}
        for (const item of itemsOf(tumbler)) {
            const distance = Math.round(Math.abs(item.T.Tumbler.displacement))
            fuzzyCompare(Math.abs(item.T.Tumbler.displacement), distance, 1e-6)
            fuzzyCompare(item.opacity, data.table[distance], 1e-6)
            seen[distance] = true
        }
        for (const distance in data.table)
            verify(seen[distance], `an item at distance ${distance}`)
    }

    function test_text() {
        const tumbler = createTemporaryObject(tumblerComponent, testCase)
        const item = itemsOf(tumbler).find(i => i.index === 1)
        compare(item.text, "1")
        compare(item.font, tumbler.font)
        compare(item.horizontalAlignment, Text.AlignHCenter)
        compare(item.verticalAlignment, Text.AlignVCenter)
    }

    function test_focusColour() {
        const tumbler = createTemporaryObject(tumblerComponent, testCase)
        const item = itemsOf(tumbler)[0]
        verify(Qt.colorEqual(item.color, tumbler.palette.text))
        tumbler.forceActiveFocus(Qt.TabFocusReason)
        verify(Qt.colorEqual(item.color, tumbler.palette.highlight))
        tumbler.focus = false
        tumbler.forceActiveFocus(Qt.MouseFocusReason)
        verify(Qt.colorEqual(item.color, tumbler.palette.text))
    }

    function test_input() {
        const tumbler = createTemporaryObject(tumblerComponent, testCase, { currentIndex: 5 })
        tumbler.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        tryCompare(tumbler, "currentIndex", 6)
        keyClick(Qt.Key_Up)
        tryCompare(tumbler, "currentIndex", 5)
        // Drag two slots up, slowly: the items move with the pointer.
        mousePress(tumbler, 30, 150)
        for (let y = 145; y >= 70; y -= 5)
            mouseMove(tumbler, 30, y)
        mouseRelease(tumbler, 30, 70)
        tryCompare(tumbler, "currentIndex", 7)
    }
}
