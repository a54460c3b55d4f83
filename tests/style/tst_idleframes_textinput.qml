import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro

// An idle window with labels, text controls, scroll bars, a scroll view and a pop-up renders
// no frames: no cursor blinks in an unfocused field, no thumb fades unseen.
TestCase {
    id: testCase
    name: "IdleFramesTextInput"
    width: 600
    height: 500
    visible: true
    when: windowShown

    property int frames: 0

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { testCase.frames += 1 }
    }

    Component {
        id: scene
        Column {
            property alias flickable: flickable
            property alias popup: popup
            property alias field: field
            spacing: 4
            Label { text: "Label" }
            TextField { id: field; placeholderText: "Placeholder" }
            TextField { text: "Text"; readOnly: true }
            TextArea { text: "Line one\nLine two" }
            Flickable {
                id: flickable
                width: 200
                height: 60
                contentHeight: 400
                clip: true
                ScrollBar.vertical: ScrollBar {}
                ScrollIndicator.horizontal: ScrollIndicator {}
            }
            ScrollView {
                width: 200
                height: 60
                Label { text: "Scrolled\n\n\n\n\n\ncontent"; width: 400 }
            }
            Popup { id: popup; Label { text: "Pop-up" } }
        }
    }

    function idleFrames() {
        frames = 0
        wait(700)
        return frames
    }

    function test_idleWindowRendersNothing() {
        const column = createTemporaryObject(scene, testCase)
        verify(column)
        wait(400)
        compare(idleFrames(), 0, "frames rendered while idle")

        // A scrolled view: the thumb lingers, fades, and then nothing runs.
        column.flickable.contentY = 100
        wait(Tessaro.Units.veryLongDuration + Tessaro.Units.longDuration + 300)
        compare(idleFrames(), 0, "frames rendered after the thumb faded")

        // A pop-up opened and closed.
        column.popup.open()
        tryCompare(column.popup, "opened", true)
        column.popup.close()
        tryCompare(column.popup, "visible", false)
        wait(300)
        compare(idleFrames(), 0, "frames rendered after the pop-up closed")

        // A field that had focus and lost it stops blinking.
        mouseClick(column.field)
        wait(300)
        column.field.focus = false
        wait(300)
        compare(idleFrames(), 0, "frames rendered after the field lost focus")
    }
}
