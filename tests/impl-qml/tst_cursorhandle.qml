import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "CursorHandle"
    width: 500
    height: 300
    visible: true
    when: windowShown

    Component {
        id: inputComponent
        Item {
            property alias input: input
            property alias startHandle: startHandle
            property alias endHandle: endHandle
            x: 20
            y: 30
            width: 400
            height: 60
            TextInput {
                id: input
                width: 400
                height: 30
                font.pixelSize: 17
                selectByMouse: true
                selectionColor: "#3050c0"
                selectedTextColor: "#fefefe"
                text: "Hello, world. Hello, again."
            }
            Impl.CursorHandle {
                id: startHandle
                target: input
            }
            Impl.CursorHandle {
                id: endHandle
                target: input
                isSelectionEnd: true
            }
        }
    }

    Component {
        id: editComponent
        Item {
            property alias input: edit
            property alias startHandle: startHandle
            property alias endHandle: endHandle
            width: 400
            height: 200
            TextEdit {
                id: edit
                width: 400
                height: 150
                font.pixelSize: 17
                selectByMouse: true
                text: "First line\nSecond line\nThird line"
            }
            Impl.CursorHandle {
                id: startHandle
                target: edit
            }
            Impl.CursorHandle {
                id: endHandle
                target: edit
                isSelectionEnd: true
            }
        }
    }

    // Text controls in views: a clipping flickable, and a flickable that does not clip inside
    // an item that does.
    Component {
        id: viewsComponent
        Item {
            property alias flick: flick
            property alias input: input
            property alias edit: edit
            property alias outer: outer
            property alias open: open
            property alias openInput: openInput
            property alias inputStart: inputStart
            property alias inputEnd: inputEnd
            property alias editStart: editStart
            property alias editEnd: editEnd
            property alias openStart: openStart
            property alias openEnd: openEnd
            Flickable {
                id: flick
                x: 10
                y: 10
                width: 220
                height: 150
                clip: true
                contentWidth: 400
                contentHeight: 400
                TextInput {
                    id: input
                    y: 20
                    width: 200
                    height: 30
                    font.pixelSize: 17
                    selectByMouse: true
                    text: "Hello, world. Hello, again."
                }
                TextEdit {
                    id: edit
                    y: 50
                    width: 200
                    font.pixelSize: 17
                    selectByMouse: true
                    text: "First line\nSecond line\nThird line\nFourth line"
                }
                Impl.CursorHandle { id: inputStart; target: input }
                Impl.CursorHandle { id: inputEnd; target: input; isSelectionEnd: true }
                Impl.CursorHandle { id: editStart; target: edit }
                Impl.CursorHandle { id: editEnd; target: edit; isSelectionEnd: true }
            }
            Item {
                id: outer
                x: 250
                y: 10
                width: 220
                height: 200
                clip: true
                Flickable {
                    id: open
                    width: 220
                    height: 100
                    contentHeight: 400
                    TextInput {
                        id: openInput
                        y: 20
                        width: 200
                        height: 30
                        font.pixelSize: 17
                        selectByMouse: true
                        text: "Hello, world."
                    }
                    Impl.CursorHandle { id: openStart; target: openInput }
                    Impl.CursorHandle { id: openEnd; target: openInput; isSelectionEnd: true }
                }
            }
        }
    }

    property bool tabletWas: false
    function init() {
        tabletWas = Tessaro.Settings.tabletMode
    }
    function cleanup() {
        Tessaro.Settings.tabletMode = tabletWas
    }

    function test_visibility_data() {
        return [
            { tag: "desktop", tablet: false, byMouse: true, focus: true, selection: true, start: false, end: false },
            { tag: "tablet, unfocused", tablet: true, byMouse: true, focus: false, selection: true, start: false, end: false },
            { tag: "tablet, not by mouse", tablet: true, byMouse: false, focus: true, selection: true, start: false, end: false },
            { tag: "tablet, no selection", tablet: true, byMouse: true, focus: true, selection: false, start: true, end: false },
            { tag: "tablet, selection", tablet: true, byMouse: true, focus: true, selection: true, start: true, end: true },
        ]
    }

    function test_visibility(data) {
        Tessaro.Settings.tabletMode = data.tablet
        const holder = createTemporaryObject(inputComponent, testCase)
        const input = holder.input
        input.selectByMouse = data.byMouse
        if (data.focus)
            input.forceActiveFocus()
        if (data.selection)
            input.select(2, 9)
        const android = Qt.platform.os === "android"
        compare(holder.startHandle.visible, data.start && !android)
        compare(holder.endHandle.visible, data.end && !android)
        // A hidden handle holds no items.
        compare(holder.startHandle.item !== null, holder.startHandle.visible)
        compare(holder.endHandle.item !== null, holder.endHandle.visible)
    }

    function test_nullTarget() {
        Tessaro.Settings.tabletMode = true
        // No target yet: hidden, holding nothing, and quiet.
        const bare = createTemporaryObject(bareHandleComponent, testCase)
        compare(bare.visible, false)
        compare(bare.item, null)
    }

    Component {
        id: bareHandleComponent
        Impl.CursorHandle {}
    }

    function shownHandles() {
        Tessaro.Settings.tabletMode = true
        const holder = createTemporaryObject(inputComponent, testCase)
        holder.input.forceActiveFocus()
        tryVerify(() => holder.input.activeFocus)
        holder.input.select(2, 9)
        verify(holder.startHandle.item)
        verify(holder.endHandle.item)
        return holder
    }

    function test_looks() {
        const holder = shownHandles()
        const input = holder.input
        const handle = holder.startHandle.item
        const g = Tessaro.Units.gridUnit
        const size = g % 2 !== 0 ? g : g - 1
        compare(handle.implicitWidth, size)
        compare(handle.implicitHeight, size)
        compare(handle.width % 2, 1)
        compare(handle.radius, handle.width / 2)
        verify(Qt.colorEqual(handle.color, input.selectionColor))
        verify(Qt.colorEqual(handle.shadow.color, Qt.rgba(0, 0, 0, 0.2)))
        compare(handle.shadow.size, 3)
        compare(handle.shadow.yOffset, 1)
        compare(handle.z, 999)
        compare(handle.parent, T.Overlay.overlay)

        const tip = handle.children[0]
        compare(tip.width, size / 2)
        compare(tip.rotation, 45)
        compare(tip.x, (size - size / 2) / 2)
        fuzzyCompare(tip.y, -size / 8 + 0.2, 1e-9)
        fuzzyCompare(handle.pointyBitVerticalOffset, Math.abs(2 * tip.y), 1e-9)
        verify(Qt.colorEqual(tip.color, handle.color))

        const inner = handle.children[1]
        compare(inner.x, Impl.Units.smallBorder)
        compare(inner.width, size - 2 * Impl.Units.smallBorder)
        verify(Qt.colorEqual(inner.color, input.selectedTextColor))
        const innerTip = inner.children[0]
        compare(innerTip.width, tip.width)
        fuzzyCompare(innerTip.y, -innerTip.height / 4 + 0.8, 1e-9)
    }

    function test_gridUnit_data() {
        return [
            { tag: "18", grid: 18, size: 17, tipY: -1.925, offset: 3.85 },
            { tag: "17", grid: 17, size: 17, tipY: -1.925, offset: 3.85 },
            { tag: "16", grid: 16, size: 15 },
        ]
    }

    function test_gridUnit(data) {
        const was = Tessaro.Units.gridUnit
        if (!SolvaneTest.setFrameworkGridUnit(data.grid))
            skip("the framework's units cannot be changed here")
        try {
            const handle = shownHandles().startHandle.item
            compare(handle.width, data.size)
            compare(handle.height, data.size)
            compare(handle.children[0].width, data.size / 2)
            if (data.tipY !== undefined) {
                fuzzyCompare(handle.children[0].y, data.tipY, 1e-9)
                fuzzyCompare(handle.pointyBitVerticalOffset, data.offset, 1e-9)
            }
        } finally {
            SolvaneTest.setFrameworkGridUnit(was)
        }
    }

    function test_placement() {
        const holder = shownHandles()
        const input = holder.input
        const start = holder.startHandle.item
        const end = holder.endHandle.item
        const anchor = Qt.inputMethod.anchorRectangle
        const cursor = Qt.inputMethod.cursorRectangle
        // The input method describes the focused text control, in window coordinates.
        const a = input.mapToItem(null, input.positionToRectangle(2).x, 0)
        fuzzyCompare(anchor.x, a.x, 1)
        const offset = start.pointyBitVerticalOffset
        compare(start.x, Math.floor(anchor.x + (cursor.width - start.width) / 2))
        compare(start.y, Math.floor(anchor.y + cursor.height + offset))
        compare(end.x, Math.floor(cursor.x + (cursor.width - end.width) / 2))
        compare(end.y, Math.floor(cursor.y + cursor.height + offset))
        // One line: neither shows the inner disc.
        compare(start.children[1].visible, false)
        compare(end.children[1].visible, false)

        // The handles follow the selection.
        const before = end.x
        input.select(2, 15)
        verify(end.x > before)
    }

    function test_innerDiscOnHigherLine() {
        Tessaro.Settings.tabletMode = true
        const holder = createTemporaryObject(editComponent, testCase)
        const edit = holder.input
        edit.forceActiveFocus()
        edit.select(3, 15)
        const start = holder.startHandle.item
        const end = holder.endHandle.item
        verify(start.y < end.y)
        compare(start.children[1].visible, true)
        compare(end.children[1].visible, false)
    }

    function dragHandle(handle, toX, toY) {
        const from = handle.mapToItem(null, handle.width / 2, handle.height / 2)
        mousePress(handle, handle.width / 2, handle.height / 2)
        const steps = 4
        for (let i = 1; i <= steps; ++i) {
            const p = handle.mapFromItem(null, from.x + (toX - from.x) * i / steps, from.y + (toY - from.y) * i / steps)
            mouseMove(handle, p.x, p.y, -1, Qt.LeftButton)
        }
        const p = handle.mapFromItem(null, toX, toY)
        mouseRelease(handle, p.x, p.y)
    }

    function test_drag_data() {
        return [
            { tag: "start handle past the end", end: false, to: "farRight", start: 8, stop: 9 },
            { tag: "start handle left", end: false, to: "farLeft", start: 0, stop: 9 },
            { tag: "end handle before the start", end: true, to: "farLeft", start: 2, stop: 3 },
            { tag: "end handle right", end: true, to: "farRight", start: 2, stop: 27 },
        ]
    }

    function test_drag(data) {
        const holder = shownHandles()
        const input = holder.input
        const loader = data.end ? holder.endHandle : holder.startHandle
        const handle = loader.item
        const y = handle.mapToItem(null, 0, handle.height / 2).y
        dragHandle(handle, data.to === "farRight" ? 480 : 1, y)
        compare(input.selectionStart, data.start)
        compare(input.selectionEnd, data.stop)
    }

    function test_dragMovesCursor() {
        Tessaro.Settings.tabletMode = true
        const holder = createTemporaryObject(inputComponent, testCase)
        const input = holder.input
        input.forceActiveFocus()
        input.cursorPosition = 3
        const handle = holder.startHandle.item
        verify(handle)
        const target = input.mapToItem(null, input.positionToRectangle(12).x, 0).x
        const y = handle.mapToItem(null, 0, handle.height / 2).y
        dragHandle(handle, target, y)
        compare(input.selectionStart, input.selectionEnd)
        verify(Math.abs(input.cursorPosition - 12) <= 1, "cursor at " + input.cursorPosition)
    }

    // A handle shows only while the end it marks lies in its control and in every view that
    // clips it; it holds no item while hidden, and comes back as soon as its end does.
    function expectHandles(start, end, startShown, endShown, why) {
        compare(start.visible, startShown, "start handle " + why)
        compare(end.visible, endShown, "end handle " + why)
        compare(start.item !== null, startShown, "start handle's item " + why)
        compare(end.item !== null, endShown, "end handle's item " + why)
    }

    function test_endScrolledOutOfInput() {
        Tessaro.Settings.tabletMode = true
        const holder = createTemporaryObject(inputComponent, testCase)
        const input = holder.input
        input.width = 90
        input.forceActiveFocus()
        // The cursor at the end scrolls the start of the text out at the left.
        input.selectAll()
        verify(input.positionToRectangle(0).x < 0)
        expectHandles(holder.startHandle, holder.endHandle, false, true, "after select-all")
        // The cursor at the start scrolls back: now the anchor, at the end, is out at the right.
        input.select(input.length, 0)
        verify(input.positionToRectangle(input.length).x > input.width)
        expectHandles(holder.startHandle, holder.endHandle, false, true, "reversed")
        compare(input.selectionStart, 0)
        compare(input.selectionEnd, input.length)
        // Both ends in view again.
        input.select(0, 3)
        expectHandles(holder.startHandle, holder.endHandle, true, true, "short selection")
        // Wide enough for all of it.
        input.width = 400
        input.selectAll()
        expectHandles(holder.startHandle, holder.endHandle, true, true, "in a wide input")
    }

    function test_scrolledOutOfView_data() {
        return [
            { tag: "input: scrolled up out of the view", control: "input", contentY: 60, start: false, end: false },
            { tag: "input: scrolled down out of the view", control: "input", contentY: -150, start: false, end: false },
            { tag: "input: scrolled sideways out of the view", control: "input", contentX: 250, start: false, end: false },
            { tag: "input: start scrolled out sideways", control: "input", contentX: "between", start: false, end: true },
            { tag: "input: half scrolled up, the line's bottom in view", control: "input", contentY: 25, start: true, end: true },
            { tag: "edit: first line out, third in", control: "edit", contentY: 80, start: false, end: true },
            { tag: "edit: third line out, first in", control: "edit", contentY: -45, start: true, end: false },
        ]
    }
    function test_scrolledOutOfView(data) {
        Tessaro.Settings.tabletMode = true
        const views = createTemporaryObject(viewsComponent, testCase)
        const control = views[data.control]
        const start = views[data.control + "Start"]
        const end = views[data.control + "End"]
        control.forceActiveFocus()
        // From the first line into the third, or within the input's one line.
        if (data.control === "edit")
            control.select(2, control.text.indexOf("Third") + 2)
        else
            control.select(2, 9)
        expectHandles(start, end, true, true, "before scrolling")
        // "between": the view's left edge between the two ends.
        views.flick.contentX = data.contentX === "between"
            ? (control.positionToRectangle(2).x + control.positionToRectangle(9).x) / 2
            : data.contentX || 0
        views.flick.contentY = data.contentY || 0
        expectHandles(start, end, data.start, data.end, "scrolled")
        // Back where it was: both show again.
        views.flick.contentX = 0
        views.flick.contentY = 0
        expectHandles(start, end, true, true, "scrolled back")
        // A view moved or resized also counts.
        views.flick.height = 20
        expectHandles(start, end, false, false, "in a shrunk view")
        views.flick.height = 150
        expectHandles(start, end, true, true, "in the view restored")
    }

    // A view that does not clip hides nothing; the clipping item around it does.
    function test_onlyClippingViewsHide() {
        Tessaro.Settings.tabletMode = true
        const views = createTemporaryObject(viewsComponent, testCase)
        views.openInput.forceActiveFocus()
        views.openInput.select(2, 9)
        expectHandles(views.openStart, views.openEnd, true, true, "before scrolling")
        // Out of the flickable's own area, still inside the clipping item.
        views.open.contentY = -120
        expectHandles(views.openStart, views.openEnd, true, true, "below an unclipped view")
        // Out of the clipping item.
        views.open.contentY = -200
        expectHandles(views.openStart, views.openEnd, false, false, "below the clipping item")
        views.outer.clip = false
        expectHandles(views.openStart, views.openEnd, true, true, "with clipping switched off")
        views.outer.clip = true
        views.open.contentY = 0
        expectHandles(views.openStart, views.openEnd, true, true, "scrolled back")
    }

    // A control whose size is not a number shows no handle and stays quiet.
    function test_hostileSizes_data() {
        return [
            // Refused: the input keeps its size.
            { tag: "NaN", size: NaN, shown: true },
            { tag: "zero", size: 0, shown: false },
            { tag: "negative", size: -50, shown: false },
            { tag: "infinite", size: Infinity, shown: true },
        ]
    }
    function test_hostileSizes(data) {
        Tessaro.Settings.tabletMode = true
        const holder = createTemporaryObject(inputComponent, testCase)
        const input = holder.input
        input.forceActiveFocus()
        input.select(2, 9)
        input.width = data.size
        input.height = data.size
        compare(holder.startHandle.visible, data.shown)
        compare(holder.endHandle.visible, data.shown)
        input.width = 400
        input.height = 30
        expectHandles(holder.startHandle, holder.endHandle, true, true, "restored")
    }
}
