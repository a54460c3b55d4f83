import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.solvane.impl as Impl

// Numbers an application may compute by mistake, written to every member whose value sizes
// or places a piece (progress, value, position, size, bounds), then pressed and drawn. No
// crash and no warning, and every piece that is shown keeps a finite place and size: nothing
// that is not finite reaches the renderer.
TestCase {
    id: testCase
    name: "HostileNumbers"
    width: 400
    height: 400
    visible: true
    when: windowShown

    readonly property var hostile: [
        { tag: "NaN", value: NaN },
        { tag: "+Infinity", value: Infinity },
        { tag: "-Infinity", value: -Infinity },
        { tag: "1e308", value: 1e308 },
        { tag: "-1e308", value: -1e308 },
        { tag: "2", value: 2 },
        { tag: "-1", value: -1 },
    ]

    Component { id: delayButton; DelayButton { text: "Hold"; delay: 100 } }
    Component { id: progressBar; ProgressBar { width: 200; value: 0.5 } }
    Component { id: slider; Slider { width: 200; value: 0.5 } }
    Component { id: verticalSlider; Slider { height: 200; orientation: Qt.Vertical; value: 0.5 } }
    Component { id: rangeSlider; RangeSlider { width: 200; first.value: 0.25; second.value: 0.75 } }
    Component { id: dial; Dial { value: 0.5 } }
    Component { id: scrollBar; ScrollBar { height: 200; size: 0.3; policy: ScrollBar.AlwaysOn } }
    Component { id: horizontalScrollBar; ScrollBar { width: 200; size: 0.3; orientation: Qt.Horizontal; active: true } }
    Component { id: scrollIndicator; ScrollIndicator { height: 200; size: 0.3; active: true } }
    Component { id: switchControl; Switch { text: "Switch" } }
    Component { id: switchDelegate; SwitchDelegate { width: 200; text: "Switch" } }

    // Each member that an application writes, on the control that has it.
    readonly property var members: [
        { tag: "delay button progress", component: delayButton, members: ["progress"] },
        { tag: "progress bar value", component: progressBar, members: ["value"] },
        { tag: "progress bar bounds", component: progressBar, members: ["from", "to"] },
        { tag: "slider value", component: slider, members: ["value"] },
        { tag: "slider bounds", component: slider, members: ["from", "to", "stepSize"] },
        { tag: "vertical slider value", component: verticalSlider, members: ["value", "to"] },
        { tag: "range slider values", component: rangeSlider, members: ["first.value", "second.value"] },
        { tag: "range slider bounds", component: rangeSlider, members: ["from", "to"] },
        { tag: "dial value", component: dial, members: ["value"] },
        { tag: "dial bounds", component: dial, members: ["from", "to"] },
        { tag: "scroll bar", component: scrollBar, members: ["size", "position"] },
        { tag: "scroll bar minimum size", component: scrollBar, members: ["minimumSize", "stepSize"] },
        { tag: "horizontal scroll bar", component: horizontalScrollBar, members: ["position", "size"] },
        { tag: "scroll indicator", component: scrollIndicator, members: ["size", "position"] },
        // The template sizes the handle from this one itself, also to sizes that are not finite
        // (as under Qt's own styles): the handle then draws nothing.
        { tag: "scroll indicator minimum size", component: scrollIndicator, members: ["minimumSize"], templateSized: true },
        { tag: "switch position", component: switchControl, members: ["position"] },
        { tag: "switch delegate position", component: switchDelegate, members: ["position"] },
    ]

    function write(control, member, value) {
        const path = member.split(".")
        const owner = path.length > 1 ? control[path[0]] : control
        owner[path[path.length - 1]] = value
    }

    // Every shown item below `item` (itself included) has a finite place and size; where the
    // template sizes a piece itself, a piece of a size that is not finite draws nothing.
    function checkFinite(item, where, templateSized) {
        if (!item.visible)
            return
        const finite = ["x", "y", "width", "height"].every(p => isFinite(item[p]))
        if (!finite && templateSized)
            verify(item instanceof Impl.StandardRectangle, `${where}: ${item}`)
        else
            verify(finite, `${where}: ${item} at ${item.x}, ${item.y}, ${item.width} x ${item.height}`)
        for (let i = 0; i < item.children.length; ++i)
            checkFinite(item.children[i], where, templateSized)
    }

    // Some frames, or as long as they would take where nothing moves.
    function frames(item) {
        for (let i = 0; i < 4; ++i)
            waitForRendering(item, 16)
    }

    function test_hostileNumbers_data() {
        let rows = []
        for (const m of members) {
            for (const v of hostile)
                rows.push({ tag: m.tag + " " + v.tag, component: m.component, members: m.members,
                            value: v.value, templateSized: !!m.templateSized })
        }
        return rows
    }
    function test_hostileNumbers(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const control = createTemporaryObject(data.component, testCase, { x: 50, y: 50 })
        verify(control)
        waitForRendering(control)
        for (const member of data.members) {
            // Drawn for some frames, then pressed, dragged and released; then the value again
            // right after a press, while what the press started still runs.
            write(control, member, data.value)
            frames(control)
            checkFinite(control, member, data.templateSized)
            mousePress(control, control.width / 2, control.height / 2)
            mouseMove(control, control.width / 4, control.height / 4)
            mouseRelease(control, control.width / 4, control.height / 4)
            frames(control)
            grabImage(testCase)
            checkFinite(control, member + " after a press", data.templateSized)
            mousePress(control)
            mouseRelease(control)
            write(control, member, data.value)
            frames(control)
            grabImage(testCase)
            checkFinite(control, member + " again", data.templateSized)
        }
    }
}
