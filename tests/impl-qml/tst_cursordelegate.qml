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
                visible: input.activeFocus && !input.readOnly && input.selectionStart === input.selectionEnd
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
                visible: edit.activeFocus && !edit.readOnly && edit.selectionStart === edit.selectionEnd
            }
        }
    }

    // An application's own use: its visibility is the application's to bind.
    Component {
        id: ownVisibility
        TextInput {
            id: own
            property bool cursorWanted: false
            width: 300
            height: 30
            text: "Hello"
            cursorDelegate: Impl.CursorDelegate {
                target: own
                visible: own.cursorWanted
            }
        }
    }
    Component {
        id: looseCursor
        Impl.CursorDelegate {}
    }
    Component {
        id: looseInput
        TextInput {
            width: 300
            height: 30
            font.pixelSize: 17
            text: "Hello, world."
        }
    }

    function cursorOf(text) {
        for (let i = 0; i < text.children.length; ++i) {
            if (text.children[i] instanceof Impl.CursorDelegate)
                return text.children[i]
        }
        return null
    }
    // The blinking line: the cursor's item, there only while the cursor is visible.
    function lineOf(text) {
        const cursor = cursorOf(text)
        return cursor ? cursor.item : null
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
        verify(lineOf(text))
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

    // Counts the line's opacity flips and notes when the first came, until `stop` is called.
    function flipCounter(line) {
        const counter = { flips: 0, first: 0 }
        const count = () => {
            if (++counter.flips === 1)
                counter.first = Date.now()
        }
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
            compare(cursor.item.width, text.cursorRectangle.width)
            compare(cursor.item.height, text.cursorRectangle.height)
        }
        // (A TextInput announces a move's new selection start before its end: the line may
        // be made anew on a move.)
        const line = cursor.item
        verify(Qt.colorEqual(line.color, text.color))
        compare(line.opacity, 1)
        text.color = "#ff0000"
        verify(Qt.colorEqual(line.color, "#ff0000"))
    }

    // Shown as its user binds it (here: focused, editable, no selection); the line exists
    // only while shown.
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
        compare(cursor.item !== null, data.shown)
        // Back to the shown state in reverse order: a new line, opaque.
        text.forceActiveFocus()
        text.deselect()
        text.readOnly = false
        verify(cursor.visible)
        verify(cursor.item)
        compare(cursor.item.opacity, 1)
    }

    // The application's binding of `visible` decides, also against focus; written from
    // script it holds too.
    function test_visibleIsTheUsers() {
        SolvaneTest.setCursorFlashTime(100)
        const text = createTemporaryObject(ownVisibility, testCase)
        text.forceActiveFocus()
        const cursor = cursorOf(text)
        compare(cursor.visible, false)
        compare(cursor.item, null)
        text.cursorWanted = true
        verify(cursor.visible)
        verify(cursor.item)
        cursor.visible = false
        compare(cursor.item, null)
        // Hidden, it blinks nowhere: nothing keeps a timer running.
        wait(250)
        compare(cursor.item, null)
        cursor.visible = true
        verify(cursor.item)
        compare(cursor.item.opacity, 1)
    }

    // Half the flash time between flips (truncated), none with less than 2 ms; never earlier
    // than the half period, however loaded the machine.
    function test_interval_data() {
        return [
            { tag: "1000", flash: 1000, interval: 500 },
            { tag: "1001", flash: 1001, interval: 500 },
            { tag: "301", flash: 301, interval: 150 },
            { tag: "1", flash: 1, interval: 0 },
            { tag: "0", flash: 0, interval: 0 },
        ]
    }
    function test_interval(data) {
        SolvaneTest.setCursorFlashTime(data.flash)
        const start = Date.now()
        const text = focused(inputComponent)
        const line = lineOf(text)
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
        const line = lineOf(focused(inputComponent))
        SolvaneTest.setCursorFlashTime(200)
        reached(line, 0, 5000)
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
        const line = lineOf(focused(data.component))
        compare(line.opacity, 1)
        reached(line, 0, 5000)
        reached(line, 1, 5000)
        reached(line, 0, 5000)
    }

    // A move during an off phase: opaque at once, and the next flip a whole half period later.
    function test_moveMakesSolid() {
        SolvaneTest.setCursorFlashTime(1000)
        const input = focused(inputComponent)
        reached(lineOf(input), 0, 5000)
        const moved = Date.now()
        input.cursorPosition = 5
        const line = lineOf(input)
        compare(line.opacity, 1)
        const counter = flipCounter(line)
        tryVerify(() => counter.flips > 0, 5000)
        counter.stop()
        verify(counter.first - moved >= 475, `next flip after ${counter.first - moved} ms`)
        compare(line.opacity, 0)
    }

    // No blinking while text is selected, also right after a cursor move that keeps a
    // selection (the delegate shown regardless, as an application may bind it).
    function test_noBlinkWhileSelected_data() {
        return [
            { tag: "hidden while selected", component: inputComponent },
            { tag: "shown while selected", component: ownVisibility },
        ]
    }
    function test_noBlinkWhileSelected(data) {
        SolvaneTest.setCursorFlashTime(200)
        const input = createTemporaryObject(data.component, testCase)
        input.forceActiveFocus()
        if (data.component === ownVisibility)
            input.cursorWanted = true
        const cursor = cursorOf(input)
        reached(cursor.item, 0, 5000)
        input.select(0, 3)
        if (data.component === ownVisibility) {
            // Stays, opaque, and does not blink.
            const line = cursor.item
            compare(line.opacity, 1)
            const counter = flipCounter(line)
            input.moveCursorSelection(5, TextInput.SelectCharacters)
            verify(input.selectedText.length > 0)
            wait(500)
            counter.stop()
            compare(counter.flips, 0)
            compare(line.opacity, 1)
        } else {
            compare(cursor.visible, false)
            compare(cursor.item, null)
            input.moveCursorSelection(5, TextInput.SelectCharacters)
            verify(input.selectedText.length > 0)
            compare(cursor.item, null)
        }
        // Without a selection it shows and blinks again.
        input.deselect()
        verify(cursor.visible)
        reached(cursor.item, 0, 5000)
    }

    function test_hiddenStopsBlinking() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focused(inputComponent)
        const cursor = cursorOf(input)
        reached(cursor.item, 0, 5000)
        input.focus = false
        compare(cursor.visible, false)
        compare(cursor.item, null)
        // Shown again: opaque first, then blinking.
        input.forceActiveFocus()
        verify(cursor.visible)
        compare(cursor.item.opacity, 1)
        reached(cursor.item, 0, 5000)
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
        reached(lineOf(text), 0, 5000)
        text.destroy()
        tryCompare(holder.children, "length", 0)
        wait(250)
    }

    // The control destroyed before its cursor piece, which is then touched: the piece lets
    // go of the control, keeps working and prints nothing.
    function test_controlDestroyedFirst() {
        SolvaneTest.setCursorFlashTime(100)
        const holder = createTemporaryQmlObject("import QtQuick; Item {}", testCase)
        const input = looseInput.createObject(holder)
        const cursor = looseCursor.createObject(holder, { target: input })
        verify(cursor.item)
        reached(cursor.item, 0, 5000)
        input.destroy()
        tryCompare(cursor, "target", null)
        // Touched after the control is gone: shown, hidden, shown, moved, ticking.
        cursor.visible = false
        compare(cursor.item, null)
        cursor.visible = true
        verify(cursor.item)
        compare(cursor.item.opacity, 1)
        compare(cursor.item.width, 0)
        wait(250)
        compare(cursor.item.opacity, 1)
        // A new control taken up again works as at first.
        const other = looseInput.createObject(holder)
        cursor.target = other
        compare(cursor.x, Math.floor(other.cursorRectangle.x))
        compare(cursor.item.height, other.cursorRectangle.height)
        reached(cursor.item, 0, 5000)
        other.destroy()
        cursor.destroy()
        tryCompare(holder.children, "length", 0)
    }

    // A target that is no text input or text edit has no cursor: the delegate shows nothing,
    // does not blink and reads nothing of it (no TypeError, no unknown signal). Handed a
    // text control afterwards it works as usual, and back again it shows nothing.
    Component { id: plainItem; Item { width: 50; height: 20 } }
    Component { id: plainRectangle; Rectangle { width: 50; height: 20; color: "red" } }
    Component { id: plainText; Text { text: "Not editable" } }
    Component { id: plainMouseArea; MouseArea { width: 50; height: 20 } }
    function test_nonTextTarget_data() {
        return [
            { tag: "Item", component: plainItem },
            { tag: "Rectangle", component: plainRectangle },
            { tag: "Text", component: plainText },
            { tag: "MouseArea", component: plainMouseArea },
        ]
    }
    function test_nonTextTarget(data) {
        SolvaneTest.setCursorFlashTime(100)
        const holder = createTemporaryQmlObject("import QtQuick; Item {}", testCase)
        const other = data.component.createObject(holder)
        const cursor = looseCursor.createObject(holder, { target: other })
        verify(cursor.item)
        const shown = () => [cursor.x, cursor.y, cursor.item.width, cursor.item.height,
                             cursor.item.opacity].join(" ")
        compare(shown(), "0 0 0 0 1")
        wait(250)
        compare(shown(), "0 0 0 0 1")
        cursor.visible = false
        cursor.visible = true
        compare(shown(), "0 0 0 0 1")

        const input = looseInput.createObject(holder)
        input.cursorPosition = 3
        cursor.target = input
        compare(cursor.x, Math.floor(input.cursorRectangle.x))
        verify(cursor.x > 0)
        compare(cursor.item.height, input.cursorRectangle.height)
        reached(cursor.item, 0, 5000)

        cursor.target = other
        compare(cursor.item.width, 0)
        compare(cursor.item.height, 0)
        tryCompare(cursor.item, "opacity", 1)
        input.cursorPosition = 1
        wait(250)
        compare(cursor.item.opacity, 1)
        cursor.destroy()
        other.destroy()
        input.destroy()
        tryCompare(holder.children, "length", 0)
    }
}
