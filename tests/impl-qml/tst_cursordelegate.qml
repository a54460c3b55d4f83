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
            // Only focus decides here, so that the delegate's own selection rule is what is tested.
            property bool shown: activeFocus
            width: 300
            height: 30
            font.pixelSize: 17
            color: "#123456"
            text: "Hello, world. Hello, again."
            cursorDelegate: Impl.CursorDelegate {
                target: input
                visible: input.shown
            }
        }
    }

    function cursorOf(input) {
        for (let i = 0; i < input.children.length; ++i) {
            if (input.children[i].target === input)
                return input.children[i]
        }
        return null
    }
    function timerOf(cursor) {
        const resources = cursor.item.resources
        for (let i = 0; i < resources.length; ++i) {
            if (resources[i] instanceof Timer)
                return resources[i]
        }
        return null
    }

    function init() {
        SolvaneTest.setCursorFlashTime(defaultFlashTime)
    }
    function cleanup() {
        SolvaneTest.setCursorFlashTime(defaultFlashTime)
    }

    function focusedInput() {
        const input = createTemporaryObject(inputComponent, testCase)
        input.forceActiveFocus()
        const cursor = cursorOf(input)
        verify(cursor)
        tryVerify(() => cursor.item !== null)
        return input
    }

    function test_geometry() {
        const input = focusedInput()
        const cursor = cursorOf(input)
        input.cursorPosition = 3
        compare(cursor.x, Math.floor(input.cursorRectangle.x))
        compare(cursor.y, Math.floor(input.cursorRectangle.y))
        compare(cursor.item.implicitWidth, input.cursorRectangle.width)
        compare(cursor.item.implicitHeight, input.cursorRectangle.height)
        verify(Qt.colorEqual(cursor.item.color, input.color))
        compare(cursor.item.opacity, 1)
    }

    function test_interval_data() {
        return [
            { tag: "1000", flash: 1000, interval: 500, running: true },
            { tag: "1001", flash: 1001, interval: 500, running: true },
            { tag: "300", flash: 300, interval: 150, running: true },
            { tag: "1", flash: 1, interval: 0, running: false },
            { tag: "0", flash: 0, interval: 0, running: false },
        ]
    }

    function test_interval(data) {
        SolvaneTest.setCursorFlashTime(data.flash)
        const input = focusedInput()
        const timer = timerOf(cursorOf(input))
        compare(timer.interval, data.interval)
        compare(timer.running, data.running)
        compare(timer.repeat, true)
        if (!data.running) {
            wait(300)
            compare(cursorOf(input).item.opacity, 1)
        }
    }

    function test_blinks() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focusedInput()
        const line = cursorOf(input).item
        compare(line.opacity, 1)
        tryCompare(line, "opacity", 0, 1000)
        tryCompare(line, "opacity", 1, 1000)
        tryCompare(line, "opacity", 0, 1000)
    }

    function test_moveMakesSolid() {
        SolvaneTest.setCursorFlashTime(1000)
        const input = focusedInput()
        const line = cursorOf(input).item
        tryCompare(line, "opacity", 0, 2000)
        input.cursorPosition = 5
        // Opaque at once, and for a whole half period.
        compare(line.opacity, 1)
        wait(200)
        compare(line.opacity, 1)
        tryCompare(line, "opacity", 0, 1000)
    }

    function test_noBlinkWhileSelected() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focusedInput()
        const cursor = cursorOf(input)
        const line = cursor.item
        tryCompare(line, "opacity", 0, 1000)
        input.select(0, 5)
        // Stopping the timer makes the line opaque.
        compare(timerOf(cursor).running, false)
        compare(line.opacity, 1)

        // Moving the cursor while text stays selected must not bring the blinking back.
        let flips = 0
        const count = () => ++flips
        line.opacityChanged.connect(count)
        input.moveCursorSelection(8, TextInput.SelectCharacters)
        verify(input.selectedText.length > 0)
        compare(timerOf(cursor).running, false)
        wait(500)
        line.opacityChanged.disconnect(count)
        compare(flips, 0)
        compare(line.opacity, 1)

        // Without a selection it blinks again.
        input.deselect()
        verify(timerOf(cursor).running)
        tryCompare(line, "opacity", 0, 1000)
    }

    function test_hiddenHoldsNothing() {
        const input = createTemporaryObject(inputComponent, testCase)
        input.forceActiveFocus()
        const cursor = cursorOf(input)
        verify(cursor.item !== null)
        input.focus = false
        compare(cursor.visible, false)
        compare(cursor.active, false)
        compare(cursor.item, null)
        input.forceActiveFocus()
        verify(cursor.item !== null)
    }

    function test_newLineStartsOpaque() {
        SolvaneTest.setCursorFlashTime(200)
        const input = focusedInput()
        const cursor = cursorOf(input)
        tryCompare(cursor.item, "opacity", 0, 1000)
        input.shown = false
        compare(cursor.item, null)
        input.shown = true
        compare(cursor.item.opacity, 1)
    }
}
