import QtQuick
import QtQuick.Controls
import QtTest

// An idle window with the style's controls renders no frames: nothing animates unseen.
TestCase {
    id: testCase
    name: "IdleFrames"
    width: 600
    height: 400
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
            spacing: 4
            Button { text: "Button" }
            Button { text: "Flat"; flat: true }
            ToolButton { text: "Tool" }
            RoundButton { text: "R" }
            DelayButton { text: "Delay" }
            CheckBox { text: "Check"; checked: true }
            CheckBox { text: "Partial"; tristate: true; checkState: Qt.PartiallyChecked }
            RadioButton { text: "Radio"; checked: true }
            Switch { text: "Switch"; checked: true }
            ItemDelegate { text: "Delegate" }
            CheckDelegate { text: "Check delegate"; checked: true }
            RadioDelegate { text: "Radio delegate"; checked: true }
            SwitchDelegate { text: "Switch delegate"; checked: true }
            SwipeDelegate { text: "Swipe delegate" }
            TabBar { TabButton { text: "One" } TabButton { text: "Two" } }
        }
    }

    function test_idleWindowRendersNothing() {
        const column = createTemporaryObject(scene, testCase)
        verify(column)
        // Let creation-time work (first layouts, one-shot timers) finish.
        wait(400)
        frames = 0
        wait(700)
        compare(frames, 0, "frames rendered while idle")

        // After an interaction settles, the window goes idle again.
        mouseClick(column.children[5])
        wait(600)
        frames = 0
        wait(700)
        compare(frames, 0, "frames rendered after the interaction settled")
    }
}
