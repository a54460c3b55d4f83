import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Slider and RangeSlider: sizes, paddings, geometry in both orientations, hover rule,
// smoothed motion, and real input.
TestCase {
    id: testCase
    name: "Sliders"
    width: 500
    height: 400
    visible: true
    when: windowShown

    readonly property int g: Impl.Units.grooveHeight
    readonly property int h: Impl.Units.inlineControlHeight

    Component { id: sliderComponent; Slider { x: 20; y: 20 } }
    Component { id: rangeComponent; RangeSlider { x: 20; y: 20 } }
    Component { id: hoverParent; Control { hoverEnabled: true } }

    // The separator colour of the button colour set, as the control's own pieces get it.
    function buttonSeparator(item) {
        return Impl.Theme.separatorColorHelper(item.Tessaro.Theme.backgroundColor, item.Tessaro.Theme.textColor, 0.3)
    }
    function init() {
        // Controls are created under the pointer's last position: park it where none lies.
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }
    function cleanup() {
        Tessaro.Settings.tabletMode = false
        Tessaro.Settings.hasTransientTouchInput = false
    }

    function componentFor(type) {
        return type === "Slider" ? sliderComponent : rangeComponent
    }
    function types() {
        return [{ tag: "Slider", type: "Slider" }, { tag: "RangeSlider", type: "RangeSlider" }]
    }
    function handlesOf(control) {
        return control instanceof T.RangeSlider ? [control.first.handle, control.second.handle] : [control.handle]
    }
    // The fill's rectangle in the control's coordinates.
    function fillRect(control) {
        const fill = control.background.children[0]
        return fill.mapToItem(control, 0, 0, fill.width, fill.height)
    }

    function test_sizes_data() {
        let data = []
        for (const t of types())
            for (const tablet of [false, true])
                for (const orientation of [Qt.Horizontal, Qt.Vertical])
                    data.push({ tag: `${t.type} ${orientation === Qt.Horizontal ? "horizontal" : "vertical"}${tablet ? " tablet" : ""}`,
                                type: t.type, tablet: tablet, orientation: orientation })
        return data
    }
    function test_sizes(data) {
        Tessaro.Settings.tabletMode = data.tablet
        const control = createTemporaryObject(componentFor(data.type), testCase, { orientation: data.orientation })
        const p = data.tablet ? Tessaro.Units.mediumSpacing : 0
        for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
            compare(control[side], p, side)
        const along = Math.max(200, h + 2 * p)
        const across = Math.max(g, h + 2 * p)
        compare(control.implicitWidth, data.orientation === Qt.Horizontal ? along : across)
        compare(control.implicitHeight, data.orientation === Qt.Horizontal ? across : along)
        // Tablet mode switched at run time: the padding follows at once.
        Tessaro.Settings.tabletMode = !data.tablet
        compare(control.leftPadding, data.tablet ? 0 : Tessaro.Units.mediumSpacing)

        compare(control.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(control.Tessaro.Theme.inherit, false)
        compare(control.contentItem, null)
        for (const handle of handlesOf(control)) {
            compare(handle.width, h)
            compare(handle.control, control)
        }
        compare(control.background.control, control)
    }

    // Created with values set: handles and fill stand in place at once, no gliding.
    function test_geometry_data() {
        return [
            { tag: "horizontal 0", orientation: Qt.Horizontal, value: 0 },
            { tag: "horizontal 0.25", orientation: Qt.Horizontal, value: 0.25 },
            { tag: "horizontal 1", orientation: Qt.Horizontal, value: 1 },
            { tag: "vertical 0.25", orientation: Qt.Vertical, value: 0.25 },
            { tag: "vertical 1", orientation: Qt.Vertical, value: 1 },
        ]
    }
    function test_geometry(data) {
        const horizontal = data.orientation === Qt.Horizontal
        const control = createTemporaryObject(sliderComponent, testCase, {
            orientation: data.orientation, value: data.value,
            width: horizontal ? 300 : h, height: horizontal ? h : 300 })
        const handle = control.handle
        const groove = control.background
        const fill = fillRect(control)
        if (horizontal) {
            compare(handle.x, data.value * (300 - h))
            compare(handle.y, 0)
            compare(groove.x, h / 2 - g / 2)
            compare(groove.width, 300 - h + g)
            compare(groove.height, g)
            // From the groove's left end to g / 2 past the handle's centre.
            compare(fill.x, groove.x)
            compare(fill.x + fill.width, handle.x + h / 2 + g / 2)
            compare(fill.height, g)
        } else {
            // Position 0 is at the bottom.
            compare(handle.y, (1 - data.value) * (300 - h))
            compare(handle.x, 0)
            compare(groove.height, 300 - h + g)
            compare(fill.y + fill.height, groove.y + groove.height)
            compare(fill.y, handle.y + h / 2 - g / 2)
            compare(fill.width, g)
        }
    }

    // Mirrored on the control alone, or inherited by its pieces too: the handles run from
    // the right and the fill from the right end of the groove to the handle.
    function test_mirrored_data() {
        const cases = []
        for (const type of ["Slider", "RangeSlider"])
            for (const inherit of [false, true])
                cases.push({ tag: type + (inherit ? ", inherited" : ", control alone"), type: type, inherit: inherit })
        return cases
    }
    function test_mirrored(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { width: 300 })
        control.LayoutMirroring.enabled = true
        control.LayoutMirroring.childrenInherit = data.inherit
        compare(control.mirrored, true)
        const groove = control.background
        if (data.type === "Slider") {
            control.value = 0.25
            compare(control.handle.x, 0.75 * (300 - h))
            // From the groove's right end to g / 2 past the handle's centre.
            const fill = fillRect(control)
            compare(fill.x + fill.width, groove.x + groove.width)
            compare(fill.x, control.handle.x + h / 2 - g / 2)
        } else {
            control.setValues(0.2, 0.6)
            const first = control.first.handle, second = control.second.handle
            compare(first.x, 0.8 * (300 - h))
            compare(second.x, 0.4 * (300 - h))
            const fill = fillRect(control)
            compare(fill.x, second.x + h / 2 - g / 2)
            compare(fill.x + fill.width, first.x + h / 2 + g / 2)
        }
        // Unmirrored again, the fill runs from the left.
        control.LayoutMirroring.enabled = false
        const handle = data.type === "Slider" ? control.handle : control.first.handle
        const start = data.type === "Slider" ? groove.x : handle.x + h / 2 - g / 2
        tryVerify(() => Math.abs(fillRect(control).x - start) < 1e-6)
    }

    // In pixels: a slider mirrored on its own shows the fill colour right of the handle
    // and the bare groove left of it.
    function test_mirroredPixels() {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300, value: 0.25 })
        control.LayoutMirroring.enabled = true
        const handle = control.handle
        waitForRendering(control)
        const image = grabImage(control)
        const y = Math.round(control.height / 2)
        const fillColour = control.Tessaro.Theme.alternateBackgroundColor
        const grooveColour = control.Tessaro.Theme.backgroundColor
        const right = Math.round(handle.x + h + 20), left = Math.round(handle.x - 20)
        verify(Qt.colorEqual(image.pixel(right, y), fillColour), "fill right of the handle: " + image.pixel(right, y))
        verify(Qt.colorEqual(image.pixel(left, y), grooveColour), "groove left of the handle: " + image.pixel(left, y))
    }

    function test_rangeFill() {
        const control = createTemporaryObject(rangeComponent, testCase,
                                              { width: 300, "first.value": 0.2, "second.value": 0.8 })
        const first = control.first.handle
        const second = control.second.handle
        compare(first.x, 0.2 * (300 - h))
        compare(second.x, 0.8 * (300 - h))
        const fill = fillRect(control)
        compare(fill.x, first.x + h / 2 - g / 2)
        compare(fill.x + fill.width, second.x + h / 2 + g / 2)
    }

    // A value change glides over the smoothed animation; under transient touch input it
    // jumps.
    function test_motion_data() {
        return [{ tag: "mouse", touch: false }, { tag: "transient touch", touch: true }]
    }
    function test_motion(data) {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300 })
        const handle = control.handle
        tryCompare(handle, "loaded", true)
        Tessaro.Settings.hasTransientTouchInput = data.touch
        control.value = 1
        const target = 300 - h
        const fillEnd = () => { const f = fillRect(control); return f.x + f.width }
        if (data.touch) {
            compare(handle.x, target)
            compare(fillEnd(), target + h / 2 + g / 2)
        } else {
            verify(handle.x < target)
            tryCompare(handle, "x", target)
            tryVerify(() => fillEnd() === target + h / 2 + g / 2)
        }
    }

    function test_hoverRule_data() {
        return [{ tag: "Slider", type: "Slider", follows: true },
                { tag: "RangeSlider", type: "RangeSlider", follows: false }]
    }
    function test_hoverRule(data) {
        // Inside a parent that wants hover, the template's default follows the parent.
        const parentControl = createTemporaryObject(hoverParent, testCase)
        const control = createTemporaryObject(componentFor(data.type), parentControl)
        compare(control.hoverEnabled, data.follows ? Application.styleHints.useHoverEffects : true)
        verify(Application.styleHints.useHoverEffects !== true, "offscreen has no hover effects by default")
    }

    // Hovering away from the handles: the slider's handle lights up, the range slider's don't.
    function test_hoverAwayFromHandle_data() {
        return [{ tag: "Slider", type: "Slider", lit: true },
                { tag: "RangeSlider", type: "RangeSlider", lit: false }]
    }
    function test_hoverAwayFromHandle(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { width: 300, hoverEnabled: true })
        if (data.type === "RangeSlider") {
            control.first.value = 0
            control.second.value = 1
        }
        for (const handle of handlesOf(control))
            verify(Qt.colorEqual(handle.border.color, buttonSeparator(control)))
        mouseMove(control, 150, control.height / 2)
        tryCompare(control, "hovered", true)
        for (const handle of handlesOf(control)) {
            if (data.lit)
                tryVerify(() => Qt.colorEqual(handle.border.color, control.Tessaro.Theme.focusColor))
            else {
                wait(Tessaro.Units.shortDuration + 50)
                verify(Qt.colorEqual(handle.border.color, buttonSeparator(control)))
            }
        }
    }

    function test_focusRing() {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300 })
        const ring = control.handle.children[1]
        verify(ring instanceof Loader)
        compare(ring.active, false)
        control.forceActiveFocus(Qt.TabFocusReason)
        compare(ring.active, true)
        control.focus = false
        control.forceActiveFocus(Qt.MouseFocusReason)
        compare(ring.active, false)

        // A range-slider handle rings while it has focus, whatever the reason.
        const range = createTemporaryObject(rangeComponent, testCase, { y: 60, width: 300 })
        range.first.handle.forceActiveFocus(Qt.MouseFocusReason)
        compare(range.first.handle.children[1].active, true)
        compare(range.second.handle.children[1].active, false)
    }

    function test_keys() {
        const control = createTemporaryObject(sliderComponent, testCase,
                                              { width: 300, stepSize: 0.1, value: 0.5 })
        control.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        fuzzyCompare(control.value, 0.6, 1e-9)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        fuzzyCompare(control.value, 0.4, 1e-9)

        const range = createTemporaryObject(rangeComponent, testCase,
                                            { y: 60, width: 300, stepSize: 0.1, "first.value": 0.2, "second.value": 0.8 })
        range.second.handle.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Left)
        fuzzyCompare(range.second.value, 0.7, 1e-9)
        compare(range.first.value, 0.2)
    }

    function test_clickAndDrag() {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300 })
        // A click on the groove moves the handle there.
        mouseClick(control, 150, control.height / 2)
        fuzzyCompare(control.value, 0.5, 0.01)
        // Drag the handle to the right end.
        const c = control.handle.x + h / 2
        mousePress(control, c, control.height / 2)
        mouseMove(control, c + 60, control.height / 2)
        mouseMove(control, 299, control.height / 2)
        mouseRelease(control, 299, control.height / 2)
        compare(control.value, 1)

        const range = createTemporaryObject(rangeComponent, testCase,
                                            { y: 60, width: 300, "first.value": 0, "second.value": 1 })
        const second = range.second.handle
        mousePress(range, second.x + h / 2, range.height / 2)
        mouseMove(range, second.x + h / 2 - 40, range.height / 2)
        mouseMove(range, 150, range.height / 2)
        mouseRelease(range, 150, range.height / 2)
        fuzzyCompare(range.second.value, 0.5, 0.01)
        compare(range.first.value, 0)
    }

    function test_wheel() {
        const control = createTemporaryObject(sliderComponent, testCase,
                                              { width: 300, stepSize: 0.1, value: 0.5, wheelEnabled: true })
        mouseWheel(control, 150, control.height / 2, 0, 120)
        fuzzyCompare(control.value, 0.6, 1e-9)
        mouseWheel(control, 150, control.height / 2, 0, -240)
        fuzzyCompare(control.value, 0.4, 1e-9)
    }

    // Whatever the step size, the groove has nothing but its fill.
    function test_noTickMarks() {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300, stepSize: 0.1 })
        compare(control.background.children.length, 1)
    }

    function test_disabledHasNoShadow() {
        const control = createTemporaryObject(sliderComponent, testCase, { width: 300, enabled: false })
        compare(control.handle.children[0].visible, false)
        control.enabled = true
        compare(control.handle.children[0].visible, true)
    }
}
