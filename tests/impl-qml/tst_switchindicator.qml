import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl
import SolvaneTest

TestCase {
    id: testCase
    name: "SwitchIndicator"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }
    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    Component {
        id: switchComponent
        T.Switch {
            id: control
            property bool mirror: false
            property bool inherit: false
            LayoutMirroring.enabled: mirror
            LayoutMirroring.childrenInherit: inherit
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            hoverEnabled: true
            text: "Switch"
            contentItem: Item {}
            indicator: Impl.SwitchIndicator { control: control }
        }
    }

    Component {
        id: bareSwitchComponent
        T.Switch {
            id: bare
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            indicator: Impl.SwitchIndicator { control: bare }
        }
    }

    Component {
        id: switchDelegateComponent
        T.SwitchDelegate {
            id: delegate
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            text: "Delegate"
            contentItem: Item {}
            indicator: Impl.SwitchIndicator {
                control: delegate
                mirrored: !delegate.mirrored
            }
        }
    }

    // A button whose visual position the test sets, for the geometry along the track.
    Component {
        id: positionedComponent
        T.AbstractButton {
            id: positioned
            property real visualPosition: 0
            width: 100
            height: 40
            indicator: Impl.SwitchIndicator {
                control: positioned
                width: 34
                height: 17
            }
        }
    }

    // Children in stacking order: track, fill, handle (shadow, focus ring).
    function trackOf(ind) { return ind.children[0] }
    function fillOf(ind) { return ind.children[1] }
    function handleOf(ind) { return ind.children[2] }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function tryColor(getter, expected, what) {
        tryVerify(() => Qt.colorEqual(getter(), expected), 1000,
                  what + ": " + getter() + " should be " + expected)
    }

    function test_size() {
        const control = createTemporaryObject(switchComponent, testCase)
        const ind = control.indicator
        const h = Impl.Units.inlineControlHeight
        compare(ind.implicitHeight, h)
        compare(ind.implicitWidth, 2 * h)
        compare(ind.height, h)
        const m = Math.floor(h / 6)
        const track = trackOf(ind)
        compare(track.x, m)
        compare(track.y, m)
        compare(track.width, 2 * h - 2 * m)
        compare(track.height, h - 2 * m)
        compare(track.radius, (h - 2 * m) / 2)
        const handle = handleOf(ind)
        compare(handle.width, h)
        compare(handle.height, h)
        compare(handle.radius, h / 2)
    }

    // The worked example: h = 17, w = 34, inset 2.
    function test_geometry_data() {
        return [
            { tag: "off", v: 0, handleX: 0, fill: false },
            { tag: "0.1", v: 0.1, handleX: 0, fill: false },
            { tag: "0.25", v: 0.25, handleX: 0, fill: false },
            { tag: "0.3", v: 0.3, handleX: 1.7, fill: false },
            { tag: "0.35", v: 0.35, handleX: 3.4, fill: true },
            { tag: "0.5", v: 0.5, handleX: 8.5, fill: true },
            { tag: "0.75", v: 0.75, handleX: 17, fill: true },
            { tag: "0.9", v: 0.9, handleX: 17, fill: true },
            { tag: "on", v: 1, handleX: 17, fill: true },
        ]
    }

    function test_geometry(data) {
        const control = createTemporaryObject(positionedComponent, testCase, { visualPosition: data.v })
        const ind = control.indicator
        const track = trackOf(ind)
        compare(track.x, 2)
        compare(track.y, 2)
        compare(track.width, 30)
        compare(track.height, 13)
        compare(track.radius, 6.5)
        const handle = handleOf(ind)
        compare(handle.width, 17)
        compare(handle.radius, 8.5)
        fuzzyCompare(handle.x, data.handleX, 1e-9)
        const fill = fillOf(ind)
        compare(fill.x, 2)
        fuzzyCompare(fill.x + fill.width, handle.x + 8.5, 1e-9)
        compare(fill.height, 13)
        compare(fill.visible, data.fill)
        compare(fill.radius, 6.5)
    }

    function test_placement_data() {
        return [
            { tag: "switch", comp: switchComponent, mirror: false, where: "left" },
            { tag: "switch, mirrored", comp: switchComponent, mirror: true, where: "right" },
            { tag: "no content", comp: bareSwitchComponent, mirror: false, where: "centre" },
            { tag: "no content, mirrored", comp: bareSwitchComponent, mirror: true, where: "centre" },
            { tag: "switch delegate", comp: switchDelegateComponent, mirror: false, where: "right" },
            { tag: "switch delegate, mirrored", comp: switchDelegateComponent, mirror: true, where: "left" },
        ]
    }

    function test_placement(data) {
        const control = createTemporaryObject(data.comp, testCase, { mirror: data.mirror })
        const ind = control.indicator
        const w = ind.width
        const expectedX = data.where === "left" ? 10
                        : data.where === "right" ? 200 - w - 14
                        : 10 + (200 - 10 - 14 - w) / 2
        compare(ind.x, expectedX)
        compare(ind.y, 4 + (40 - 4 - 8 - ind.height) / 2)
    }

    function test_createdChecked() {
        const control = createTemporaryObject(switchComponent, testCase, { checked: true })
        const ind = control.indicator
        const h = ind.height
        // In place at once, without a slide.
        compare(handleOf(ind).x, h)
        compare(fillOf(ind).visible, true)
        compare(fillOf(ind).x + fillOf(ind).width, 1.5 * h)
    }

    function test_toggleSlides() {
        const control = createTemporaryObject(switchComponent, testCase)
        const ind = control.indicator
        const handle = handleOf(ind)
        const fill = fillOf(ind)
        const h = ind.height
        compare(handle.x, 0)
        compare(fill.visible, false)
        let between = 0
        let apart = 0
        const watch = () => {
            if (handle.x > 0 && handle.x < h)
                ++between
            if (Math.abs(fill.x + fill.width - handle.x - h / 2) > 1e-9)
                ++apart
        }
        handle.xChanged.connect(watch)
        // The test's clock drives the slide: every step is seen, however busy the machine.
        SolvaneTest.holdAnimationClock()
        control.toggle()
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 32)
        compare(handle.x, h)
        handle.xChanged.disconnect(watch)
        if (Tessaro.Units.shortDuration > 0)
            verify(between > 0, "the handle slides")
        // The fill follows the handle's centre during the slide.
        compare(apart, 0)
        compare(fill.visible, true)
        compare(fill.x + fill.width, 1.5 * h)
    }

    // A mirrored switch that is on shows it: the handle at the left and the fill from the
    // track's right end to the handle, whether the indicator inherits the mirroring or only
    // the control is mirrored.
    function test_mirroredFill_data() {
        return [
            { tag: "inherited", inherit: true },
            { tag: "control alone", inherit: false },
        ]
    }

    function test_mirroredFill(data) {
        const control = createTemporaryObject(switchComponent, testCase, { mirror: true, inherit: data.inherit, checked: true })
        compare(control.indicator.LayoutMirroring.enabled, data.inherit)
        const ind = control.indicator
        const h = ind.height
        const m = Math.floor(h / 6)
        compare(control.visualPosition, 0)
        compare(handleOf(ind).x, 0)
        const fill = fillOf(ind)
        compare(fill.visible, true)
        compare(fill.x, h / 2)
        compare(fill.x + fill.width, 2 * h - m)
    }

    function test_colours_data() {
        return [
            { tag: "rest", act: "", border: "sep", shadow: 1, ring: false },
            { tag: "hovered", act: "hover", border: "focus", shadow: 1, ring: false },
            { tag: "visual focus", act: "focus", border: "focus", shadow: 1, ring: true },
            { tag: "pressed", act: "press", border: "focus", shadow: 0, ring: false },
        ]
    }

    function test_colours(data) {
        const control = createTemporaryObject(switchComponent, testCase)
        control.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const ind = control.indicator
        const theme = ind.Tessaro.Theme
        compare(theme.colorSet, Tessaro.Theme.Button)
        compare(theme.inherit, false)
        switch (data.act) {
        case "hover": mouseMove(control, control.width / 2, control.height / 2); tryCompare(control, "hovered", true); break
        case "focus": control.forceActiveFocus(Qt.TabFocusReason); verify(control.visualFocus); break
        case "press": mousePress(control); verify(control.down); break
        }
        const track = trackOf(ind)
        const fill = fillOf(ind)
        const handle = handleOf(ind)
        tryColor(() => track.color, theme.backgroundColor, "track")
        tryColor(() => track.border.color, separatorColor(theme, 0.3), "track border")
        tryColor(() => handle.color, theme.backgroundColor, "handle")
        tryColor(() => handle.border.color, data.border === "focus" ? theme.focusColor : separatorColor(theme, 0.3), "handle border")
        compare(track.border.width, Impl.Units.smallBorder)
        compare(handle.border.width, Impl.Units.smallBorder)
        compare(handle.children[0].opacity, data.shadow)
        compare(handle.children[0].visible, true)
        compare(handle.children[1].visible, data.ring)
        if (data.act === "press")
            mouseRelease(control)
        control.checked = true
        tryColor(() => fill.color, theme.alternateBackgroundColor, "fill")
        tryColor(() => fill.border.color, theme.focusColor, "fill border")
        compare(fill.border.width, Impl.Units.smallBorder)
    }

    // The handle takes the indicator's colours, and follows them when they change.
    function test_handleFollowsIndicatorTheme() {
        const control = createTemporaryObject(switchComponent, testCase)
        const ind = control.indicator
        const handle = handleOf(ind)
        const theme = ind.Tessaro.Theme
        // A copy: a colour read from a property follows that property.
        const c = theme.backgroundColor
        const buttonBackground = Qt.rgba(c.r, c.g, c.b, c.a)
        theme.colorSet = Tessaro.Theme.Tooltip
        verify(!Qt.colorEqual(theme.backgroundColor, buttonBackground))
        tryColor(() => handle.color, theme.backgroundColor, "handle")
        tryColor(() => handle.border.color, separatorColor(theme, 0.2), "handle border")
        control.down = true
        tryColor(() => handle.border.color, theme.focusColor, "pressed handle border")
        control.down = undefined
    }

    function test_disabled() {
        const control = createTemporaryObject(switchComponent, testCase, { enabled: false })
        compare(handleOf(control.indicator).children[0].visible, false)
    }

    function test_dragFollowsTouchToo() {
        // Unlike the slider, the switch keeps sliding during transient touch input.
        const was = Tessaro.Settings.hasTransientTouchInput
        Tessaro.Settings.hasTransientTouchInput = true
        try {
            const control = createTemporaryObject(switchComponent, testCase)
            const handle = handleOf(control.indicator)
            const h = control.indicator.height
            let between = 0
            const watch = () => { if (handle.x > 0 && handle.x < h) ++between }
            handle.xChanged.connect(watch)
            SolvaneTest.holdAnimationClock()
            control.toggle()
            SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 32)
            compare(handle.x, h)
            handle.xChanged.disconnect(watch)
            verify(between > 0 || Tessaro.Units.shortDuration === 0)
        } finally {
            Tessaro.Settings.hasTransientTouchInput = was
        }
    }
}
