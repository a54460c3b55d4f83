import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "SliderPieces"
    width: 500
    height: 400
    visible: true
    when: windowShown

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    readonly property int g: Impl.Units.grooveHeight

    Component {
        id: sliderComponent
        T.Slider {
            id: slider
            property bool mirror: false
            property real handleSize: 17
            LayoutMirroring.enabled: mirror
            LayoutMirroring.childrenInherit: true
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
            padding: 0
            width: horizontal ? 300 : 17
            height: horizontal ? 17 : 300
            hoverEnabled: true
            handle: Impl.SliderHandle {
                control: slider
                width: slider.handleSize
                height: slider.handleSize
            }
            background: Impl.SliderGroove {
                control: slider
                startPosition: 0
                endPosition: slider.position
            }
        }
    }

    Component {
        id: rangeSliderComponent
        T.RangeSlider {
            id: range
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            LayoutMirroring.childrenInherit: true
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
            padding: 0
            width: horizontal ? 300 : 17
            height: horizontal ? 17 : 300
            hoverEnabled: true
            first.handle: Impl.SliderHandle {
                control: range
                width: 17
                height: 17
                position: range.first.position
                visualPosition: range.first.visualPosition
                hovered: range.first.hovered
                pressed: range.first.pressed
                visualFocus: activeFocus
            }
            second.handle: Impl.SliderHandle {
                control: range
                width: 17
                height: 17
                position: range.second.position
                visualPosition: range.second.visualPosition
                hovered: range.second.hovered
                pressed: range.second.pressed
                visualFocus: activeFocus
            }
            background: Impl.SliderGroove {
                control: range
                startPosition: range.first.position
                endPosition: range.second.position
            }
        }
    }

    // A slider whose handle keeps its implicit size.
    Component {
        id: plainSliderComponent
        T.Slider {
            id: plain
            padding: 0
            width: 300
            height: 17
            handle: Impl.SliderHandle { control: plain }
            background: Impl.SliderGroove {
                control: plain
                startPosition: 0
                endPosition: plain.position
            }
        }
    }

    Component {
        id: plainRangeSliderComponent
        T.RangeSlider {
            id: plainRange
            padding: 0
            width: 300
            height: 17
            first.handle: Impl.SliderHandle {
                control: plainRange
                position: plainRange.first.position
                visualPosition: plainRange.first.visualPosition
                hovered: plainRange.first.hovered
                pressed: plainRange.first.pressed
                visualFocus: activeFocus
            }
            second.handle: Impl.SliderHandle {
                control: plainRange
                position: plainRange.second.position
                visualPosition: plainRange.second.visualPosition
                hovered: plainRange.second.hovered
                pressed: plainRange.second.pressed
                visualFocus: activeFocus
            }
            background: Impl.SliderGroove {
                control: plainRange
                startPosition: plainRange.first.position
                endPosition: plainRange.second.position
            }
        }
    }

    Component {
        id: handlelessComponent
        T.Slider {
            id: bare
            padding: 0
            leftPadding: 7
            width: 300
            height: 17
            handle: null
            background: Impl.SliderGroove { control: bare }
        }
    }

    function fillOf(groove) { return groove.children[0] }
    // The fill's distance from each edge of the groove.
    function marginsOf(fill) {
        const groove = fill.parent
        return { left: fill.x, right: groove.width - fill.x - fill.width,
                 top: fill.y, bottom: groove.height - fill.y - fill.height }
    }
    // The fill's rectangle in the control's coordinates.
    function fillRect(slider) {
        const fill = fillOf(slider.background)
        const p = fill.mapToItem(slider, 0, 0)
        return { x: p.x, y: p.y, width: fill.width, height: fill.height }
    }
    function fuzzy(actual, expected, what) {
        verify(Math.abs(actual - expected) < 1e-6, what + ": " + actual + " should be " + expected)
    }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function tryColor(getter, expected, what) {
        tryVerify(() => Qt.colorEqual(getter(), expected), 1000,
                  what + ": " + getter() + " should be " + expected)
    }

    function test_handleLooks() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        const handle = slider.handle
        compare(handle.implicitWidth, Impl.Units.inlineControlHeight)
        compare(handle.implicitHeight, Impl.Units.inlineControlHeight)
        compare(handle.radius, handle.height / 2)
        compare(handle.rotation, 0)
        compare(handle.usePreciseHandle, false)
        compare(handle.LayoutMirroring.enabled, false)
        compare(handle.border.width, Impl.Units.smallBorder)
        const groove = slider.background
        compare(groove.implicitWidth, 200)
        compare(groove.implicitHeight, g)
        compare(groove.radius, g / 2)
        compare(groove.border.width, Impl.Units.smallBorder)
        compare(fillOf(groove).radius, g / 2)
        compare(fillOf(groove).border.width, Impl.Units.smallBorder)
        compare(groove.isRangeSlider, false)
        compare(groove.horizontal, true)
        compare(groove.vertical, false)
        compare(groove.handleWidth, handle.width)
        compare(groove.secondHandleWidth, handle.width)
    }

    // A 300 x 17 slider without padding whose handle is 17 wide: the handle travels 283.
    function test_horizontal_data() {
        return [
            { tag: "0", value: 0 },
            { tag: "0.25", value: 0.25 },
            { tag: "0.5", value: 0.5 },
            { tag: "0.7", value: 0.7 },
            { tag: "1", value: 1 },
        ]
    }

    function test_horizontal(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: data.value })
        const handle = slider.handle
        const groove = slider.background
        fuzzy(handle.x, 283 * data.value, "handle x")
        compare(handle.y, 0)
        compare(groove.width, 283 + g)
        compare(groove.height, g)
        compare(groove.x, 8.5 - g / 2)
        compare(groove.y, (17 - g) / 2)
        const fill = fillRect(slider)
        fuzzy(fill.x, 8.5 - g / 2, "fill start")
        // Half a groove height beyond the handle's centre.
        fuzzy(fill.x + fill.width, handle.x + 8.5 + g / 2, "fill end")
        compare(fill.height, g)
        fuzzy(marginsOf(fillOf(groove)).right, (1 - data.value) * 283, "right margin")
        if (data.value === 0)
            fuzzy(fill.width, g, "a dot at the minimum")
        if (data.value === 1)
            fuzzy(fill.width, groove.width, "full groove at the maximum")
    }

    function test_workedExample() {
        // The Part's numbers need a groove of 6: the handle's x and the fill margin hold for any.
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.25 })
        fuzzy(slider.handle.x, 70.75, "handle x")
        fuzzy(marginsOf(fillOf(slider.background)).right, 0.75 * (283 + g) - 0.75 * g, "right margin")
        fuzzy(fillRect(slider).x + fillRect(slider).width, 79.25 + g / 2, "fill end")
        if (g === 6) {
            compare(slider.background.width, 289)
            compare(slider.background.x, 5.5)
            compare(slider.background.y, 5.5)
            fuzzy(fillRect(slider).x + fillRect(slider).width, 82.25, "fill end")
        }
    }

    // The worked example, at a font that gives a groove of 6 and a handle of 17.
    function test_workedExampleAtPartMetrics() {
        const pinned = Qt.application.font
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pixelSize: 15 }))
        try {
            compare(Impl.Units.grooveHeight, 6)
            compare(Impl.Units.inlineControlHeight, 17)
            const slider = createTemporaryObject(plainSliderComponent, testCase, { value: 0.25 })
            compare(slider.handle.width, 17)
            fuzzy(slider.handle.x, 70.75, "handle x")
            compare(slider.handle.y, 0)
            compare(slider.background.width, 289)
            compare(slider.background.height, 6)
            compare(slider.background.x, 5.5)
            compare(slider.background.y, 5.5)
            fuzzy(marginsOf(fillOf(slider.background)).right, 212.25, "right margin")
            fuzzy(fillRect(slider).x, 5.5, "fill start")
            fuzzy(fillRect(slider).x + fillRect(slider).width, 82.25, "fill end")

            const range = createTemporaryObject(plainRangeSliderComponent, testCase)
            range.setValues(0.2, 0.6)
            const fill = fillOf(range.background)
            fuzzy(marginsOf(fill).left, 56.6, "left margin")
            fuzzy(marginsOf(fill).right, 113.2, "right margin")
            fuzzy(fillRect(range).x, 62.1, "range fill start")
            fuzzy(fillRect(range).x + fillRect(range).width, 181.3, "range fill end")
            fuzzy(range.first.handle.x + 8.5, 65.1, "first centre")
            fuzzy(range.second.handle.x + 8.5, 178.3, "second centre")
        } finally {
            SolvaneTest.setApplicationFont(pinned)
        }
    }

    function test_vertical_data() {
        return [
            { tag: "0", value: 0 },
            { tag: "0.3", value: 0.3 },
            { tag: "1", value: 1 },
        ]
    }

    function test_vertical(data) {
        const slider = createTemporaryObject(sliderComponent, testCase,
                                             { orientation: Qt.Vertical, value: data.value })
        const handle = slider.handle
        const groove = slider.background
        compare(handle.x, 0)
        // The largest value lies at the top.
        fuzzy(handle.y, 283 * (1 - data.value), "handle y")
        compare(groove.width, g)
        compare(groove.height, 283 + g)
        compare(groove.x, (17 - g) / 2)
        compare(groove.y, 8.5 - g / 2)
        compare(groove.implicitWidth, g)
        compare(groove.implicitHeight, 200)
        const fill = fillRect(slider)
        compare(fill.width, g)
        // Grows from the bottom to r past the handle's centre.
        fuzzy(fill.y + fill.height, groove.y + groove.height, "fill bottom")
        fuzzy(fill.y, handle.y + 8.5 - g / 2, "fill top")
    }

    function test_mirrored() {
        const slider = createTemporaryObject(sliderComponent, testCase, { mirror: true, value: 0.25 })
        const handle = slider.handle
        verify(slider.mirrored)
        fuzzy(handle.x, 283 * 0.75, "handle x")
        compare(slider.background.x, 8.5 - g / 2)
        // The fill grows from the right edge to the handle.
        const fill = fillRect(slider)
        fuzzy(fill.x, handle.x + 8.5 - g / 2, "fill start")
        fuzzy(fill.x + fill.width, slider.background.x + slider.background.width, "fill end")
    }

    function test_range_data() {
        return [
            { tag: "0.2 to 0.6", first: 0.2, second: 0.6, left: 56.6, right: 113.2 },
            { tag: "same value", first: 0.4, second: 0.4, left: 113.2, right: 169.8 },
            { tag: "whole range", first: 0, second: 1, left: 0, right: 0 },
        ]
    }

    function test_range(data) {
        const range = createTemporaryObject(rangeSliderComponent, testCase)
        range.setValues(data.first, data.second)
        const groove = range.background
        compare(groove.isRangeSlider, true)
        compare(groove.startPosition, data.first)
        compare(groove.endPosition, data.second)
        compare(groove.handleWidth, 17)
        compare(groove.secondHandleWidth, 17)
        compare(groove.width, 283 + g)
        const fill = fillOf(groove)
        fuzzy(marginsOf(fill).left, data.left, "left margin")
        fuzzy(marginsOf(fill).right, data.right, "right margin")
        const r = fillRect(range)
        fuzzy(r.x, range.first.handle.x + 8.5 - g / 2, "fill start")
        fuzzy(r.x + r.width, range.second.handle.x + 8.5 + g / 2, "fill end")
        if (data.first === data.second)
            fuzzy(r.width, g, "a dot under both handles")
        if (data.tag === "0.2 to 0.6") {
            fuzzy(range.first.handle.x + 8.5, 65.1, "first centre")
            fuzzy(range.second.handle.x + 8.5, 178.3, "second centre")
        }
    }

    function test_verticalRange() {
        const range = createTemporaryObject(rangeSliderComponent, testCase, { orientation: Qt.Vertical })
        range.setValues(0.2, 0.6)
        const groove = range.background
        compare(groove.height, 283 + g)
        compare(groove.y, 8.5 - g / 2)
        const fill = fillOf(groove)
        fuzzy(marginsOf(fill).top, 0.4 * 283, "top margin")
        fuzzy(marginsOf(fill).bottom, 0.2 * 283, "bottom margin")
        compare(marginsOf(fill).left, 0)
        compare(marginsOf(fill).right, 0)
    }

    function test_noHandle() {
        const slider = createTemporaryObject(handlelessComponent, testCase)
        const groove = slider.background
        compare(groove.handleWidth, 0)
        compare(groove.width, 300 - 7 + g)
        compare(groove.x, 7 - g / 2)
    }

    // A control exactly as thick as the groove puts the groove at 0 across it, where the
    // template moves and sizes its background itself: the groove keeps its thickness and
    // follows the control's later sizes.
    Component {
        id: thinSliderComponent
        T.Slider {
            id: thin
            property real thickness
            padding: 0
            width: horizontal ? 300 : thickness
            height: horizontal ? thickness : 300
            handle: Impl.SliderHandle { control: thin }
            background: Impl.SliderGroove {
                control: thin
                startPosition: 0
                endPosition: thin.position
            }
        }
    }

    function test_thicknessOfGroove_data() {
        return [
            { tag: "horizontal", props: { thickness: g } },
            { tag: "vertical", props: { orientation: Qt.Vertical, thickness: g } },
        ]
    }

    function test_thicknessOfGroove(data) {
        const slider = createTemporaryObject(thinSliderComponent, testCase, data.props)
        const groove = slider.background
        const across = slider.horizontal ? "height" : "width"
        const along = slider.horizontal ? "width" : "height"
        const pos = slider.horizontal ? "y" : "x"
        compare(groove[pos], 0)
        compare(groove[across], g)
        slider.thickness = 40
        slider[along] = 200
        compare(groove[across], g)
        compare(groove[pos], (40 - g) / 2)
        compare(groove[along], 200 - slider.handle.width + g)
    }

    // Watches a coordinate for values strictly between two ends.
    function watchBetween(obj, prop, a, b) {
        const record = { between: 0 }
        const lo = Math.min(a, b)
        const hi = Math.max(a, b)
        record.handler = () => {
            const v = obj[prop]
            if (v > lo + 1e-6 && v < hi - 1e-6)
                ++record.between
        }
        return record
    }

    function test_createdWithValue() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.7 })
        const handle = slider.handle
        const fill = fillOf(slider.background)
        // In place at once.
        fuzzy(handle.x, 283 * 0.7, "handle x")
        fuzzy(marginsOf(fill).right, 0.3 * 283, "right margin")
        tryCompare(handle, "loaded", true)
        tryCompare(fill, "loaded", true)

        // Later changes glide, handle and fill together.
        const hw = watchBetween(handle, "x", 283 * 0.7, 283 * 0.2)
        const fw = watchBetween({ get rightMargin() { return marginsOf(fill).right } },
                                "rightMargin", 0.3 * 283, 0.8 * 283)
        handle.xChanged.connect(hw.handler)
        fill.widthChanged.connect(fw.handler)
        // The test's clock drives the glide: every step is seen, however busy the machine.
        SolvaneTest.holdAnimationClock()
        slider.value = 0.2
        verify(handle.x > 283 * 0.2 + 1, "the handle has not jumped")
        SolvaneTest.advanceAnimationClock(2000)
        verify(Math.abs(handle.x - 283 * 0.2) < 1e-6, "handle at " + handle.x)
        verify(Math.abs(marginsOf(fill).right - 0.8 * 283) < 1e-6, "fill margin " + marginsOf(fill).right)
        handle.xChanged.disconnect(hw.handler)
        fill.widthChanged.disconnect(fw.handler)
        verify(hw.between > 0)
        verify(fw.between > 0)
    }

    function test_transientTouch() {
        const was = Tessaro.Settings.hasTransientTouchInput
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.7 })
        const handle = slider.handle
        const fill = fillOf(slider.background)
        tryCompare(handle, "loaded", true)
        tryCompare(fill, "loaded", true)
        Tessaro.Settings.hasTransientTouchInput = true
        try {
            slider.value = 0.2
            fuzzy(handle.x, 283 * 0.2, "handle follows at once")
            fuzzy(marginsOf(fill).right, 0.8 * 283, "fill follows at once")
        } finally {
            Tessaro.Settings.hasTransientTouchInput = was
        }
        slider.value = 0.9
        verify(handle.x < 283 * 0.9 - 1, "gliding resumes")
        tryVerify(() => Math.abs(handle.x - 283 * 0.9) < 1e-6, 2000)
    }

    function test_resizeGlides() {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.5 })
        const handle = slider.handle
        const fill = fillOf(slider.background)
        tryCompare(handle, "loaded", true)
        tryCompare(fill, "loaded", true)
        slider.width = 400
        // The groove takes its size at once, handle and fill glide.
        compare(slider.background.width, 383 + g)
        verify(Math.abs(handle.x - 383 * 0.5) > 1)
        tryVerify(() => Math.abs(handle.x - 383 * 0.5) < 1e-6, 2000)
        tryVerify(() => Math.abs(marginsOf(fill).right - 383 * 0.5) < 1e-6, 2000)
    }

    function test_colours_data() {
        return [
            { tag: "rest", act: "", border: "sep", shadow: 1, ring: false },
            { tag: "hovered anywhere", act: "hover", border: "focus", shadow: 1, ring: false },
            { tag: "visual focus", act: "focus", border: "focus", shadow: 1, ring: true },
            { tag: "pressed", act: "press", border: "focus", shadow: 0, ring: false },
        ]
    }

    function test_colours(data) {
        const slider = createTemporaryObject(sliderComponent, testCase, { value: 0.5 })
        const handle = slider.handle
        const groove = slider.background
        const theme = handle.Tessaro.Theme
        switch (data.act) {
        case "hover": mouseMove(slider, 10, 8); tryCompare(slider, "hovered", true); break
        case "focus": slider.forceActiveFocus(Qt.TabFocusReason); verify(slider.visualFocus); break
        case "press": mousePress(slider, handle.x + 8, 8); verify(slider.pressed); break
        }
        tryColor(() => groove.color, theme.backgroundColor, "groove")
        tryColor(() => groove.border.color, separatorColor(theme, 0.3), "groove border")
        tryColor(() => fillOf(groove).color, theme.alternateBackgroundColor, "fill")
        tryColor(() => fillOf(groove).border.color, theme.focusColor, "fill border")
        tryColor(() => handle.color, theme.backgroundColor, "handle")
        tryColor(() => handle.border.color, data.border === "focus" ? theme.focusColor : separatorColor(theme, 0.3), "handle border")
        compare(handle.children[0].opacity, data.shadow)
        compare(handle.children[0].visible, true)
        compare(handle.children[1].visible, data.ring)
        if (data.act === "press")
            mouseRelease(slider, handle.x + 8, 8)
    }

    function test_disabled() {
        const slider = createTemporaryObject(sliderComponent, testCase, { enabled: false })
        compare(slider.handle.children[0].visible, false)
    }

    function test_rangeHandlesApart() {
        const range = createTemporaryObject(rangeSliderComponent, testCase)
        range.setValues(0.2, 0.8)
        const first = range.first.handle
        const second = range.second.handle
        const theme = first.Tessaro.Theme
        // Only the hovered handle changes its border.
        mouseMove(range, first.x + 8, 8)
        tryCompare(range.first, "hovered", true)
        tryColor(() => first.border.color, theme.focusColor, "hovered first")
        tryColor(() => second.border.color, separatorColor(theme, 0.3), "second")
        // Only the handle with active focus shows the rings.
        second.forceActiveFocus(Qt.TabFocusReason)
        compare(second.children[1].visible, true)
        compare(first.children[1].visible, false)
        // Pressing a handle removes its shadow only.
        mousePress(range, first.x + 8, 8)
        verify(range.first.pressed)
        compare(first.children[0].opacity, 0)
        compare(second.children[0].opacity, 1)
        mouseRelease(range, first.x + 8, 8)
    }
}
