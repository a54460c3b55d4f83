import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.solvane.impl as Impl

// Controls with an indicator or a handle under sizes, paddings and spacings that no layout
// should give, but that applications and bindings do produce (a height bound to a ratio
// of nothing, a padding computed from NaN): no crash, no warning, and what follows (checking,
// drawing) still works. Also: a switch mirrored on its own shows its state.
TestCase {
    id: testCase
    name: "IndicatorSizes"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component { id: checkBox; CheckBox { text: "Check" } }
    Component { id: radioButton; RadioButton { text: "Radio" } }
    Component { id: switchControl; Switch { text: "Switch" } }
    Component { id: checkDelegate; CheckDelegate { text: "Check" } }
    Component { id: radioDelegate; RadioDelegate { text: "Radio" } }
    Component { id: switchDelegate; SwitchDelegate { text: "Switch" } }
    Component { id: slider; Slider { value: 0.5 } }
    Component { id: rangeSlider; RangeSlider { first.value: 0.2; second.value: 0.6 } }
    Component { id: toolButton; ToolButton { text: "Tool"; __showMenuArrow: true } }

    function types() {
        return [["CheckBox", checkBox], ["RadioButton", radioButton], ["Switch", switchControl],
                ["CheckDelegate", checkDelegate], ["RadioDelegate", radioDelegate],
                ["SwitchDelegate", switchDelegate], ["Slider", slider], ["RangeSlider", rangeSlider],
                ["ToolButton", toolButton]]
    }

    function test_extremeGeometry_data() {
        const values = [["NaN", NaN], ["+Infinity", Infinity], ["-Infinity", -Infinity], ["0", 0],
                        ["negative", -7], ["1e9", 1e9]]
        const properties = ["width", "height", "padding", "leftPadding", "topPadding", "spacing"]
        const rows = []
        for (const [type, comp] of types()) {
            for (const property of properties) {
                for (const [name, value] of values)
                    rows.push({ tag: type + ", " + property + " " + name, comp: comp, property: property, value: value })
            }
        }
        return rows
    }

    function test_extremeGeometry(data) {
        const control = createTemporaryObject(data.comp, testCase, { x: 10, y: 10 })
        verify(control)
        control[data.property] = data.value
        // Checking moves marks and handles; drawing takes every coordinate to the renderer.
        if (control.checkable !== undefined) {
            control.toggle()
            control.toggle()
            control.toggle()
        } else if (control.first) {
            control.first.value = 0.4
        } else {
            control.value = 0.8
        }
        const indicator = control.indicator || control.handle || control.first.handle
        verify(indicator)
        waitForRendering(control)
        // The control still answers and takes back a sound geometry.
        control[data.property] = data.property === "width" ? 200 : 10
        waitForRendering(control)
    }

    // The template flips the visual position of a mirrored switch; the fill goes with it,
    // also where the mirroring is set on the control alone and not inherited.
    Component {
        id: mirroredSwitches
        Row {
            property bool inherit: false
            property alias toggle: toggle
            property alias delegate: delegate
            x: 10
            y: 10
            Switch { id: toggle; text: "On"; checked: true; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: inherit }
            SwitchDelegate { id: delegate; width: 200; text: "On"; checked: true; LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: inherit }
        }
    }

    function test_mirroredSwitchShowsOn_data() {
        return [{ tag: "inherited", inherit: true }, { tag: "control alone", inherit: false }]
    }

    function test_mirroredSwitchShowsOn(data) {
        const row = createTemporaryObject(mirroredSwitches, testCase, { inherit: data.inherit })
        for (const control of [row.toggle, row.delegate]) {
            const ind = control.indicator
            const handle = ind.children[2]
            const fill = ind.children[1]
            const h = ind.height
            compare(handle.x, 0, "the handle at the leading (right-to-left) end")
            verify(fill.visible, "the fill shows")
            compare(fill.x, h / 2)
            compare(fill.x + fill.width, 2 * h - Math.floor(h / 6))
            control.toggle()
            tryCompare(handle, "x", h)
            verify(!fill.visible, "off: no fill")
        }
    }
}
