import QtQuick
import QtQuick.Controls
import QtTest

// An idle window with the range, progress and indicator controls renders no frames: nothing
// animates unseen or at rest.
TestCase {
    id: testCase
    name: "IdleFramesRange"
    width: 600
    height: 600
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
            property alias slider: slider
            property alias busy: busy
            property alias bar: bar
            spacing: 4
            Slider { id: slider; value: 0.3 }
            Slider { orientation: Qt.Vertical; height: 80; value: 0.6 }
            RangeSlider { first.value: 0.2; second.value: 0.7 }
            Dial { value: 0.4 }
            ProgressBar { id: bar; value: 0.5 }
            ProgressBar { indeterminate: true; visible: false }
            BusyIndicator { id: busy; running: false }
            BusyIndicator { running: true; visible: false }
            PageIndicator { count: 4; currentIndex: 1 }
            Tumbler { model: 10; height: 100 }
            SpinBox { value: 3 }
        }
    }

    function expectIdle(message) {
        wait(600)
        frames = 0
        wait(700)
        compare(frames, 0, message)
    }

    function test_idleWindowRendersNothing() {
        const column = createTemporaryObject(scene, testCase)
        verify(column)
        expectIdle("frames rendered while idle")

        // After a value change and a busy spell settle, the window goes idle again.
        column.slider.value = 0.9
        column.bar.value = 0.8
        column.busy.running = true
        wait(300)
        column.busy.running = false
        expectIdle("frames rendered after the changes settled")
    }
}
