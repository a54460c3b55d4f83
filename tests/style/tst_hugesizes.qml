import QtQuick
import QtQuick.Controls
import QtTest

// Huge but finite sizes, then a scale of the control or of an ancestor: every frame is drawn,
// without a crash and without a warning. Nothing that can't be drawn reaches the renderer,
// and a piece draws again once it can.
TestCase {
    id: testCase
    name: "HugeSizes"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component { id: frame; Frame { width: 100; height: 60 } }
    Component { id: dial; Dial { value: 0.5 } }
    Component { id: itemDelegate; ItemDelegate { text: "Item" } }
    Component { id: textField; TextField { text: "Text" } }
    Component { id: progressBar; ProgressBar { value: 0.5 } }
    Component { id: checkDelegate; CheckDelegate { text: "Check"; checked: true } }
    Component { id: comboBox; ComboBox { model: ["One", "Two"] } }
    Component { id: delayButton; DelayButton { text: "Hold"; progress: 0.5 } }
    Component { id: menu; Menu { MenuItem { text: "Item" } } }
    Component { id: popup; Popup { width: 100; height: 60 } }
    Component { id: radioDelegate; RadioDelegate { text: "Radio"; checked: true } }
    Component { id: roundButton; RoundButton { text: "R" } }
    Component { id: slider; Slider { value: 0.5 } }
    Component { id: rangeSlider; RangeSlider { first.value: 0.25; second.value: 0.75 } }
    Component { id: swipeDelegate; SwipeDelegate { text: "Swipe" } }
    Component { id: switchControl; Switch { text: "Switch" } }
    Component { id: switchDelegate; SwitchDelegate { text: "Switch"; checked: true } }
    Component { id: pane; Pane {} }
    Component { id: holder; Item { width: 200; height: 100 } }

    function hugeThenScaled(members, value, scale) {
        return [c => members.forEach(m => c[m] = value), c => c.scale = scale]
    }

    // Each row: a control, and what is done to it, one frame after another.
    function test_drawn_data() {
        const open = c => c.open()
        const focus = c => c.forceActiveFocus()
        let rows = [
            { tag: "frame height 1e308", component: frame, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "frame height 1e40", component: frame, steps: hugeThenScaled(["height"], 1e40, 3) },
            { tag: "frame height 1e40, scale below 1", component: frame, steps: hugeThenScaled(["height"], 1e40, 0.5) },
            { tag: "dial width", component: dial, steps: hugeThenScaled(["width"], 1e308, 3) },
            { tag: "dial height", component: dial, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "item delegate height", component: itemDelegate, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "text field height", component: textField, steps: [focus].concat(hugeThenScaled(["height"], 1e308, 3)) },
            { tag: "progress bar height", component: progressBar, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "progress bar width", component: progressBar, steps: hugeThenScaled(["width"], 1e308, 3) },
            { tag: "check delegate", component: checkDelegate, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "combo box", component: comboBox, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "delay button", component: delayButton, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "menu", component: menu, steps: [open].concat(hugeThenScaled(["height"], 1e308, 3)) },
            { tag: "popup", component: popup, steps: [open].concat(hugeThenScaled(["height"], 1e308, 3)) },
            { tag: "radio delegate", component: radioDelegate, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "slider height", component: slider, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "slider width", component: slider, steps: hugeThenScaled(["width"], 1e308, 3) },
            { tag: "range slider width", component: rangeSlider, steps: hugeThenScaled(["width"], 1e308, 3) },
            { tag: "swipe delegate", component: swipeDelegate, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "switch height", component: switchControl, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "switch delegate", component: switchDelegate, steps: hugeThenScaled(["height"], 1e308, 3) },
            { tag: "switch scale 42, implicit height -Infinity, 1-point font", component: switchControl,
              steps: [c => c.scale = 42, c => c.implicitHeight = -Infinity, c => c.font.pointSize = 1] },
            // Stale pieces of a huge size must not reach the renderer under a rotation either.
            { tag: "pane with one corner, rotated, after a huge padding", component: pane,
              steps: [c => c.rightPadding = 1e308, c => c.background.topLeftRadius = 1e-308,
                      c => c.background.rotation = 1e9, c => c.width = 7] },
        ]
        // A huge ancestor scaled: its transform does not update the pieces below it, which
        // keep their own size and place.
        for (const row of [{ tag: "frame", component: frame }, { tag: "dial", component: dial },
                           { tag: "slider", component: slider }]) {
            rows.push({ tag: row.tag + " in a huge ancestor", component: row.component, ancestor: true,
                        steps: [c => c.parent.height = 1e308, c => c.parent.scale = 3] })
        }
        return rows
    }
    function test_drawn(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const parent = data.ancestor ? createTemporaryObject(holder, testCase) : testCase
        const control = createTemporaryObject(data.component, parent)
        verify(control)
        waitForRendering(testCase)
        for (const step of data.steps) {
            step(control)
            waitForRendering(testCase)
        }
        grabImage(testCase)
    }

    // Hidden only while it can't be drawn: back at its size and scale, a piece draws as before.
    function test_drawsAgain_data() {
        return [
            { tag: "own scale", scaled: c => c },
            { tag: "ancestor's scale", scaled: c => c.parent },
        ]
    }
    function test_drawsAgain(data) {
        const item = createTemporaryObject(holder, testCase, { x: 50, y: 50, width: 120, height: 80 })
        const control = createTemporaryObject(frame, item)
        verify(control)
        const before = grabImage(item)
        control.height = 1e40
        grabImage(testCase)
        data.scaled(control).scale = 3
        grabImage(testCase)
        control.height = 60
        grabImage(testCase)
        data.scaled(control).scale = 1
        verify(grabImage(item).equals(before))
    }
}
