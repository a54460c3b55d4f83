import QtQuick
import QtTest
import SolvaneTest
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "CursorDelegate"
    width: 400
    height: 200
    visible: true
    when: windowShown

    readonly property int defaultFlashTime: Application.styleHints.cursorFlashTime

    Component {
        id: inputComponent
        TextInput {
            id: input
            x: 0.5
            width: 300
            height: 30
            font.pixelSize: 17
            color: "#123456"
            text: "Hello, world. Hello, again."
            cursorDelegate: Impl.CursorDelegate {
                target: input
            }
        }
    }
    Component {
        id: editComponent
        TextEdit {
            id: edit
            width: 300
            height: 80
            font.pixelSize: 17
            color: "#123456"
            text: "Hello, world.\nHello, again."
            cursorDelegate: Impl.CursorDelegate {
                target: edit
            }
        }
    }

    function cursorOf(text) {
        for (let i = 0; i < text.children.length; ++i) {
            if (text.children[i] instanceof Impl.CursorDelegate)
                return text.children[i]
        }
        return null
    }

    function init() {
        SolvaneTest.setCursorFlashTime(defaultFlashTime)
    }
    function cleanup() {
        SolvaneTest.setCursorFlashTime(defaultFlashTime)
    }

    function focused(component) {
        const text = createTemporaryObject(component, testCase)
        text.forceActiveFocus()
        verify(cursorOf(text))
        return text
    }

    // Waits until the line has shown `value`. The blink runs on a timer of the wall clock: a
    // poll can miss a short phase on a busy machine, a watch cannot.
    function reached(line, value, timeout) {
        const record = { seen: line.opacity === value, at: Date.now() }
        const watch = () => {
            if (!record.seen && line.opacity === value) {
                record.seen = true
                record.at = Date.now()
            }
        }
        line.opacityChanged.connect(watch)
        tryVerify(() => record.seen, timeout, "opacity " + value)
        line.opacityChanged.disconnect(watch)
        return record.at
    }

    // Counts the line's opacity flips until `stop` is called.
    function flipCounter(line) {
        const counter = { flips: 0 }
        const count = () => ++counter.flips
        line.opacityChanged.connect(count)
        counter.stop = () => line.opacityChanged.disconnect(count)
        return counter
    }

    function test_geometry_data() {
        return [
            { tag: "TextInput", component: inputComponent, position: 3 },
            { tag: "TextEdit", component: editComponent, position: 17 },
        ]
    }
    function test_geometry(data) {
        const text = focused(data.component)
        const cursor = cursorOf(text)
        for (const position of [data.position, 1, text.length]) {
            // The control places its cursor item itself after announcing the rectangle.
            text.cursorPosition = position
            compare(cursor.x, Math.floor(text.cursorRectangle.x))
            compare(cursor.y, Math.floor(text.cursorRectangle.y))
            compare(cursor.width, text.cursorRectangle.width)
            compare(cursor.height, text.cursorRectangle.height)
        }
        verify(Qt.colorEqual(cursor.color, text.color))
        compare(cursor.opacity, 1)
        text.color = "#ff0000"
        verify(Qt.colorEqual(cursor.color, "#ff0000"))
    }

    // Shown exactly while focused, editable and without a selection.
    function test_shown_data() {
        return [
            { tag: "input focused", component: inputComponent, focus: true, readOnly: false, select: false, shown: true },
            { tag: "input unfocused", component: inputComponent, focus: false, readOnly: false, select: false, shown: false },
            { tag: "input read-only", component: inputComponent, focus: true, readOnly: true, select: false, shown: false },
            { tag: "input selection", component: inputComponent, focus: true, readOnly: false, select: true, shown: false },
            { tag: "edit focused", component: editComponent, focus: true, readOnly: false, select: false, shown: true },
            { tag: "edit unfocused", component: editComponent, focus: false, readOnly: false, select: false, shown: false },
            { tag: "edit read-only", component: editComponent, focus: true, readOnly: true, select: false, shown: false },
            { tag: "edit selection", component: editComponent, focus: true, readOnly: false, select: true, shown: false },
        ]
    }
    function test_shown(data) {
        const text = focused(data.component)
        const cursor = cursorOf(text)
        verify(cursor.visible)
        text.readOnly = data.readOnly
        if (data.select)
            text.select(0, 5)
        if (!data.focus)
            text.focus = false
        compare(cursor.visible, data.shown)
        // Back to the shown state in reverse order.
        text.forceActiveFocus()
        text.deselect()
        text.readOnly = false
        verify(cursor.visible)
    }

    // Half the flash time between flips, none with less than 2 ms; never earlier than a
    // coarse timer may fire.
    function test_interval_data() {
        return [
            { tag: "1000", flash: 1000, interval: 500 },
            { tag: "1001", flash: 1001, interval: 500 },
            { tag: "300", flash: 300, interval: 150 },
            { tag: "1", flash: 1, interval: 0 },
            { tag: "0", flash: 0, interval: 0 },
        ]
    }
    function test_interval(data) {
        SolvaneTest.setCursorFlashTime(data.flash)
        const start = Date.now()
        const text = focused(inputComponent)
        const line = cursorOf(text)
        if (data.interval > 0) {
            const flipped = reached(line, 0, 5000)
            verify(flipped - start >= data.interval * 0.95, `flipped after ${flipped - start} ms`)
            reached(line, 1, 5000)
        } else {
            const counter = flipCounter(line)
            wait(300)
            counter.stop()
            compare(counter.flips, 0)
            compare(line.opacity, 1)
        }
    }

    function test_flashTimeChange() {
        SolvaneTest.setCursorFlashTime(0)
        const line = cursorOf(focused(inputComponent))
        SolvaneTest.setCursorFlashTime(200)
        reached(line, 0, 1000)
        SolvaneTest.setCursorFlashTime(0)
        compare(line.opacity, 1)
    }

    function test_blinks_data() {
        return [
            { tag: "TextInput", component: inputComponent },
            { tag: "TextEdit", component: editComponent },
        ]
    }
    function test_blinks(data) {
        SolvaneTest.setCursorFlashTime(200)
        const line = cursorOf(focused(data.component))
        compare(line.opacity, 1)
        const counter = flipCounter(line)
        tryVerify(() => counter.flips >= 3, 3000, "flips: " + counter.flips)
        counter.stop()
    }

    function test_moveMakesSolid() {
        SolvaneTest.setCursorFlashTime(1000)
        const input = focused(inputComponent)
        const line = cursorOf(input)
        reached(line, 0, 2000)
        const moved = Date.now()
        input.cursorPosition = 5
        // Opaque at once, and for a whole half period (of the wall clock, which a busy
        // machine may let pass during the wait).
        compare(line.opacity, 1)
        const first = { at: 0 }
        const watch = () => { if (!first.at) first.at = Date.now() }
        line.opacityChanged.connect(watch)
        wait(200)
        line.opacityChanged.disconnect(watch)
        verify(!first.at || first.at - moved >= 500 * 0.95, `flipped after ${first.at - moved} ms`)
        reached(line, 0, 1000)
    }

    function test_noBlinkWhileSelected() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focused(inputComponent)
        const line = cursorOf(input)
        reached(line, 0, 1000)
        input.select(0, 5)
        // Hidden, and opaque for the next time it shows.
        compare(line.visible, false)
        compare(line.opacity, 1)

        // Moving the cursor while text stays selected must not bring the blinking back.
        const counter = flipCounter(line)
        input.moveCursorSelection(8, TextInput.SelectCharacters)
        verify(input.selectedText.length > 0)
        wait(500)
        counter.stop()
        compare(counter.flips, 0)
        compare(line.visible, false)
        compare(line.opacity, 1)

        // Without a selection it shows and blinks again.
        input.deselect()
        verify(line.visible)
        reached(line, 0, 1000)
    }

    function test_hiddenStopsBlinking() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focused(inputComponent)
        const line = cursorOf(input)
        reached(line, 0, 1000)
        input.focus = false
        compare(line.visible, false)
        compare(line.opacity, 1)
        const counter = flipCounter(line)
        wait(500)
        counter.stop()
        compare(counter.flips, 0)
        // Shown again: opaque first, then blinking.
        input.forceActiveFocus()
        verify(line.visible)
        compare(line.opacity, 1)
        reached(line, 0, 1000)
    }

    // A control taken down while its cursor shows and blinks.
    function test_destroyedWhileShown_data() {
        return test_blinks_data()
    }
    function test_destroyedWhileShown(data) {
        SolvaneTest.setCursorFlashTime(100)
        const holder = createTemporaryQmlObject("import QtQuick; Item {}", testCase)
        const text = data.component.createObject(holder)
        text.forceActiveFocus()
        reached(cursorOf(text), 0, 1000)
        text.destroy()
        tryCompare(holder.children, "length", 0)
        wait(250)
    }
}
