import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "RadioIndicator"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    Component {
        id: radioComponent
        T.RadioButton {
            id: radio
            property bool mirror: false
            property int size: -1
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            hoverEnabled: true
            text: "Radio"
            contentItem: Item {}
            indicator: Impl.RadioIndicator {
                control: radio
                width: radio.size < 0 ? implicitWidth : radio.size
                height: radio.size < 0 ? implicitHeight : radio.size
            }
        }
    }

    Component {
        id: bareRadioComponent
        T.RadioButton {
            id: bareRadio
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            indicator: Impl.RadioIndicator { control: bareRadio }
        }
    }

    Component {
        id: radioDelegateComponent
        T.RadioDelegate {
            id: delegate
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            hoverEnabled: true
            text: "Delegate"
            contentItem: Item {}
            indicator: Impl.RadioIndicator {
                control: delegate
                mirrored: !delegate.mirrored
            }
        }
    }

    // Children in stacking order: shadow, dot, focus ring.
    function shadowOf(ind) { return ind.children[0] }
    function dotOf(ind) { return ind.children[1] }
    function focusRingOf(ind) { return ind.children[2] }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function tryColor(getter, expected, what) {
        tryVerify(() => Qt.colorEqual(getter(), expected), 1000,
                  what + ": " + getter() + " should be " + expected)
    }

    function test_shape() {
        const radio = createTemporaryObject(radioComponent, testCase)
        const ind = radio.indicator
        compare(ind.implicitHeight, Impl.Units.inlineControlHeight)
        compare(ind.implicitWidth, ind.implicitHeight)
        compare(ind.radius, ind.width / 2)
        compare(shadowOf(ind).radius, ind.radius)
        verify(shadowOf(ind).z < 0, "behind the circle")
        compare(focusRingOf(ind).baseRadius, ind.radius)
        // Shadow and rings stay round when the circle grows.
        ind.width = ind.height = 30
        compare(ind.radius, 15)
        compare(shadowOf(ind).radius, 15)
        compare(focusRingOf(ind).baseRadius, 15)
        compare(ind.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(ind.Tessaro.Theme.inherit, false)
    }

    function test_placement_data() {
        return [
            { tag: "radio button", comp: radioComponent, mirror: false, where: "left" },
            { tag: "radio button, mirrored", comp: radioComponent, mirror: true, where: "right" },
            { tag: "no content", comp: bareRadioComponent, mirror: false, where: "centre" },
            { tag: "no content, mirrored", comp: bareRadioComponent, mirror: true, where: "centre" },
            { tag: "radio delegate", comp: radioDelegateComponent, mirror: false, where: "right" },
            { tag: "radio delegate, mirrored", comp: radioDelegateComponent, mirror: true, where: "left" },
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

    function test_dotSize_data() {
        return [
            { tag: "15", size: 15, dot: 7 },
            { tag: "16", size: 16, dot: 7 },
            { tag: "19", size: 19, dot: 7 },
            { tag: "20", size: 20, dot: 9 },
            { tag: "24", size: 24, dot: 9 },
            { tag: "25", size: 25, dot: 11 },
            { tag: "30", size: 30, dot: 13 },
        ]
    }

    function test_dotSize(data) {
        const radio = createTemporaryObject(radioComponent, testCase, { size: data.size, checked: true })
        const dot = dotOf(radio.indicator)
        compare(dot.width, data.dot)
        compare(dot.height, data.dot)
        compare(dot.radius, data.dot / 2)
        verify(Qt.colorEqual(dot.color, radio.indicator.Tessaro.Theme.textColor))
        // Centred on the circle, an odd size's centre half a pixel further right and down
        // (where anchors put it).
        verify(Math.abs(dot.x + dot.width / 2 - data.size / 2) <= 0.5, "dot at " + dot.x)
        const half = s => (s % 2 !== 0 ? s + 1 : s) / 2
        compare(dot.x, half(data.size) - half(data.dot))
        compare(dot.y, half(data.size) - half(data.dot))
    }

    function test_createdChecked() {
        const radio = createTemporaryObject(radioComponent, testCase, { checked: true })
        const ind = radio.indicator
        compare(ind.state, "checked")
        compare(dotOf(ind).visible, true)
        compare(dotOf(ind).scale, 1)
        compare(ind.transitions[0].running, false)
    }

    function test_checkGrowsDot() {
        const radio = createTemporaryObject(radioComponent, testCase)
        const ind = radio.indicator
        const dot = dotOf(ind)
        compare(dot.visible, false)
        compare(dot.scale, 0.8)
        const transition = ind.transitions[0]

        radio.checked = true
        compare(dot.visible, true)
        verify(transition.running || Tessaro.Units.shortDuration === 0)
        tryCompare(transition, "running", false)
        compare(dot.scale, 1)

        // Unchecking hides at once and resets without animation.
        radio.checked = false
        compare(dot.visible, false)
        compare(transition.running, false)
        compare(dot.scale, 0.8)

        // Checking again animates again.
        radio.checked = true
        verify(transition.running || Tessaro.Units.shortDuration === 0)
        tryCompare(dot, "scale", 1)
    }

    // Pixels of the indicator drawn in (nearly) the dot's colour.
    function dotPixels(ind) {
        const image = grabImage(ind)
        const dot = ind.Tessaro.Theme.textColor
        let n = 0
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                const p = image.pixel(x, y)
                if (Math.abs(p.r - dot.r) < 0.1 && Math.abs(p.g - dot.g) < 0.1 && Math.abs(p.b - dot.b) < 0.1)
                    ++n
            }
        }
        return n
    }

    // The dot is drawn growing: part-way through a long transition it covers fewer pixels
    // than at its full size, and it ends at full size.
    function test_dotGrowsVisibly() {
        const durations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                           Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
        verify(SolvaneTest.setFrameworkDurations(100, 2000, 3000, 4000))
        try {
            const radio = createTemporaryObject(radioComponent, testCase, { size: 30 })
            const ind = radio.indicator
            SolvaneTest.holdAnimationClock()
            radio.checked = true
            const transition = ind.transitions[0]
            verify(transition.running)
            SolvaneTest.advanceAnimationClock(100)
            const early = dotPixels(ind)
            SolvaneTest.advanceAnimationClock(2000)
            compare(transition.running, false)
            compare(dotOf(ind).scale, 1)
            const full = dotPixels(ind)
            verify(early > 0 && early < full, early + " pixels part-way, " + full + " at full size")
        } finally {
            SolvaneTest.setFrameworkDurations(durations[0], durations[1], durations[2], durations[3])
        }
    }

    function test_colours_data() {
        return [
            { tag: "rest", comp: radioComponent, act: "", fill: "bg", border: "sep", shadow: 1 },
            { tag: "hovered", comp: radioComponent, act: "hover", fill: "bg", border: "focus", shadow: 1 },
            { tag: "visual focus", comp: radioComponent, act: "focus", fill: "bg", border: "focus", shadow: 1 },
            { tag: "highlighted delegate", comp: radioDelegateComponent, act: "highlight", fill: "bg", border: "sep", shadow: 1 },
            { tag: "pressed radio button", comp: radioComponent, act: "press", fill: "alt", border: "focus", shadow: 0 },
            { tag: "pressed radio delegate", comp: radioDelegateComponent, act: "press", fill: "alt", border: "focus", shadow: 0 },
            { tag: "checked", comp: radioComponent, act: "check", fill: "alt", border: "focus", shadow: 1 },
        ]
    }

    function test_colours(data) {
        const control = createTemporaryObject(data.comp, testCase)
        const ind = control.indicator
        switch (data.act) {
        case "hover": mouseMove(control, control.width / 2, control.height / 2); tryCompare(control, "hovered", true); break
        case "focus": control.forceActiveFocus(Qt.TabFocusReason); verify(control.visualFocus); break
        case "highlight": control.highlighted = true; break
        case "press": mousePress(control); verify(control.down); break
        case "check": control.checked = true; break
        }
        const theme = ind.Tessaro.Theme
        tryColor(() => ind.color, data.fill === "alt" ? theme.alternateBackgroundColor : theme.backgroundColor, "fill")
        tryColor(() => ind.border.color, data.border === "focus" ? theme.focusColor : separatorColor(theme, 0.3), "border")
        // The dot shows while checked only, in the text colour.
        compare(dotOf(ind).visible, control.checked)
        tryColor(() => dotOf(ind).color, theme.textColor, "dot")
        compare(shadowOf(ind).opacity, data.shadow)
        compare(focusRingOf(ind).visible, data.act === "focus")
        if (data.act === "press")
            mouseRelease(control)
    }

    function test_alwaysVisible() {
        const radio = createTemporaryObject(radioComponent, testCase)
        radio.checkable = false
        verify(radio.indicator.visible)
    }

    function test_disabled() {
        const radio = createTemporaryObject(radioComponent, testCase, { enabled: false })
        compare(shadowOf(radio.indicator).visible, false)
    }
}
