import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Dial: the knob table, painted groove and value arc, states, input modes, motion.
TestCase {
    id: testCase
    name: "Dial"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: dialComponent; Dial { x: 20; y: 20 } }

    property font originalFont

    function initTestCase() {
        originalFont = Qt.application.font
    }
    // The separator colour of the button colour set, as the control's own pieces get it.
    function buttonSeparator(item) {
        return Impl.Theme.separatorColorHelper(item.Tessaro.Theme.backgroundColor, item.Tessaro.Theme.textColor, 0.3)
    }
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }
    function cleanup() {
        SolvaneTest.setApplicationFont(originalFont)
        Tessaro.Settings.tabletMode = false
        Tessaro.Settings.hasTransientTouchInput = false
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }
    function useFontPixelSize(px) {
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pixelSize: px }))
    }
    function discOf(dial) { return dial.handle.children[0] }
    function overlayOf(dial) { return dial.handle.children[2] }

    function test_defaults() {
        const dial = createTemporaryObject(dialComponent, testCase)
        compare(dial.width, 100)
        compare(dial.height, 100)
        compare(dial.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(dial.Tessaro.Theme.inherit, false)
        compare(dial.inputMode, Dial.Vertical)
        const bg = dial.background
        compare(bg.grooveThickness, Impl.Units.grooveHeight)
        compare(bg.notchesVisible, false)
        verify(Qt.colorEqual(bg.backgroundBorderColor, buttonSeparator(dial)))
        verify(Qt.colorEqual(bg.backgroundColor, dial.Tessaro.Theme.backgroundColor))
        verify(Qt.colorEqual(bg.fillBorderColor, dial.Tessaro.Theme.focusColor))
        verify(Qt.colorEqual(bg.fillColor, dial.Tessaro.Theme.alternateBackgroundColor))
        compare(dial.handle.implicitWidth, 100 - 4 * Impl.Units.grooveHeight + 2)
    }

    // The knob: e = the background's smaller side, o = four groove heights; up to e = 3o the
    // knob is e - o / 2 + 2, beyond it e - o + 2.
    function test_knob_data() {
        return [
            { tag: "g6 100", px: 15, g: 6, w: 100, h: 100, size: 78, x: 11, y: 11, shadow: 9, offset: 2 },
            { tag: "g6 72", px: 15, g: 6, w: 72, h: 72, size: 62, x: 5, y: 5, shadow: 7, offset: 2 },
            { tag: "g6 73", px: 15, g: 6, w: 73, h: 73, size: 51, x: 11, y: 11, shadow: 6, offset: 2 },
            { tag: "g6 60", px: 15, g: 6, w: 60, h: 60, size: 50, x: 5, y: 5, shadow: 6, offset: 2 },
            { tag: "g6 100x60", px: 15, g: 6, w: 100, h: 60, size: 50, x: 25, y: 5, shadow: 6, offset: 2 },
            { tag: "g8 100", px: 19, g: 8, w: 100, h: 100, size: 70, x: 15, y: 15, shadow: 8, offset: 2 },
            { tag: "g4 100", px: 12, g: 4, w: 100, h: 100, size: 86, x: 7, y: 7, shadow: 10, offset: 3 },
        ]
    }
    function test_knob(data) {
        useFontPixelSize(data.px)
        compare(Impl.Units.grooveHeight, data.g)
        const dial = createTemporaryObject(dialComponent, testCase, { width: data.w, height: data.h })
        const knob = dial.handle
        compare(knob.width, data.size)
        compare(knob.height, data.size)
        compare(knob.radius, data.size / 2)
        compare(knob.x, data.x)
        compare(knob.y, data.y)
        compare(knob.shadow.size, data.shadow)
        compare(knob.shadow.yOffset, data.offset)
        compare(knob.implicitWidth, 100 - 4 * data.g + 2)
        // The inner disc lies inside the rim; its dot sits 4 pixels in from its top edge.
        const disc = discOf(dial)
        compare(disc.width, data.size - 2 * Impl.Units.smallBorder)
        const dot = disc.children[0]
        compare(dot.width, 4)
        compare(dot.x + dot.width / 2, disc.width / 2)
        compare(dot.y + dot.height / 2, 4)
    }

    // A new font changes the groove, the knob and its implicit size.
    function test_fontChange() {
        const dial = createTemporaryObject(dialComponent, testCase)
        useFontPixelSize(15)
        compare(dial.background.grooveThickness, 6)
        compare(dial.handle.width, 78)
        compare(dial.handle.implicitWidth, 78)
        useFontPixelSize(19)
        compare(dial.background.grooveThickness, 8)
        compare(dial.handle.width, 70)
    }

    // The groove and value arc are painted: the arc's colour shows at the top of the groove
    // only once the value passes it.
    function test_paintedArc() {
        useFontPixelSize(15)
        const dial = createTemporaryObject(dialComponent, testCase, { from: 0, to: 100 })
        Tessaro.Settings.hasTransientTouchInput = true
        const top = Qt.point(50, 3) // in the groove, straight up
        waitForRendering(dial)
        let image = grabImage(dial)
        verify(!Qt.colorEqual(image.pixel(top.x, top.y), dial.background.fillColor))
        verify(Qt.colorEqual(image.pixel(top.x, top.y), dial.background.backgroundColor),
               String(image.pixel(top.x, top.y)))
        dial.value = 100
        compare(dial.background.angle, 140)
        waitForRendering(dial)
        image = grabImage(dial)
        verify(Qt.colorEqual(image.pixel(top.x, top.y), dial.background.fillColor),
               String(image.pixel(top.x, top.y)))
        compare(discOf(dial).rotation, 140)
    }

    function test_motion_data() {
        return [{ tag: "mouse", touch: false }, { tag: "transient touch", touch: true }]
    }
    function test_motion(data) {
        const dial = createTemporaryObject(dialComponent, testCase, { from: 0, to: 100 })
        compare(dial.background.angle, -140)
        compare(discOf(dial).rotation, -140)
        Tessaro.Settings.hasTransientTouchInput = data.touch
        dial.value = 100
        if (data.touch) {
            compare(dial.background.angle, 140)
            compare(discOf(dial).rotation, 140)
        } else {
            verify(dial.background.angle < 140)
            verify(discOf(dial).rotation < 140)
            tryCompare(dial.background, "angle", 140)
            tryCompare(discOf(dial), "rotation", 140)
        }
    }

    function test_inputModeFollowsTabletMode() {
        Tessaro.Settings.tabletMode = true
        const dial = createTemporaryObject(dialComponent, testCase)
        compare(dial.inputMode, Dial.Circular)
        Tessaro.Settings.tabletMode = false
        compare(dial.inputMode, Dial.Vertical)
    }

    function test_states() {
        const dial = createTemporaryObject(dialComponent, testCase, { hoverEnabled: true })
        const knob = dial.handle
        const separator = buttonSeparator(dial)
        const focus = dial.Tessaro.Theme.focusColor
        verify(Qt.colorEqual(knob.border.color, separator))
        verify(Qt.colorEqual(knob.shadow.color, Qt.rgba(0, 0, 0, 0.2)))
        compare(overlayOf(dial).opacity, 1)
        compare(overlayOf(dial).visible, true)
        verify(Qt.colorEqual(discOf(dial).children[0].color, focus))
        compare(knob.children[1].active, false) // focus ring

        // Hover: rim fades to the focus colour, the shading fades away.
        mouseMove(dial, 50, 50)
        compare(dial.hovered, true)
        verify(!Qt.colorEqual(knob.border.color, focus), "fading in")
        tryVerify(() => Qt.colorEqual(knob.border.color, focus))
        tryCompare(overlayOf(dial), "opacity", 0)

        // Press: the shadow fades to transparent over the short duration; release brings it back.
        mousePress(dial, 50, 50)
        verify(!Qt.colorEqual(knob.shadow.color, "transparent"))
        tryVerify(() => Qt.colorEqual(knob.shadow.color, "transparent"))
        mouseRelease(dial, 50, 50)
        verify(Qt.colorEqual(knob.shadow.color, Qt.rgba(0, 0, 0, 0.2)))

        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(dial, "hovered", false)
        verify(Qt.colorEqual(knob.border.color, separator))
        tryCompare(overlayOf(dial), "opacity", 1)

        // Keyboard focus: ring and focus-coloured rim.
        dial.forceActiveFocus(Qt.TabFocusReason)
        compare(knob.children[1].active, true)
        tryVerify(() => Qt.colorEqual(knob.border.color, focus))
        compare(knob.children[1].z, -1)

        // Disabled: no shadow, no shading, dot in the separator colour.
        dial.focus = false
        dial.enabled = false
        compare(knob.shadow.size, 0)
        compare(overlayOf(dial).visible, false)
        verify(Qt.colorEqual(discOf(dial).children[0].color, buttonSeparator(dial)))
    }

    // The shading runs from white at alpha 0.03125 to black at alpha 0.0625; the dot
    // takes the focus colour of the set the application gives the dial.
    function test_shadingAndDot() {
        const dial = createTemporaryObject(dialComponent, testCase)
        const stops = overlayOf(dial).gradient.stops
        compare(stops.length, 2)
        compare(stops[0].position, 0)
        compare(stops[1].position, 1)
        fuzzyCompare(stops[0].color.a, 0.03125, 0.0001)
        fuzzyCompare(stops[1].color.a, 0.0625, 0.0001)
        verify(Qt.colorEqual(Qt.rgba(stops[0].color.r, stops[0].color.g, stops[0].color.b, 1), "white"))
        verify(Qt.colorEqual(Qt.rgba(stops[1].color.r, stops[1].color.g, stops[1].color.b, 1), "black"))

        const dot = discOf(dial).children[0]
        dial.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        verify(Qt.colorEqual(dot.color, dial.Tessaro.Theme.focusColor))
        verify(Qt.colorEqual(dot.color, dot.Tessaro.Theme.focusColor))
        dial.enabled = false
        verify(Qt.colorEqual(dot.color, dot.Tessaro.Theme.focusColor))
    }

    // With animations off, hover hides the shading at once.
    function test_overlayWithoutAnimations() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        const dial = createTemporaryObject(dialComponent, testCase, { hoverEnabled: true })
        mouseMove(dial, 50, 50)
        tryCompare(dial, "hovered", true)
        compare(overlayOf(dial).opacity, 0)
    }

    function test_input() {
        const dial = createTemporaryObject(dialComponent, testCase, { from: 0, to: 100, stepSize: 1 })
        dial.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(dial.value, 1)
        keyClick(Qt.Key_End)
        compare(dial.value, 100)
        keyClick(Qt.Key_Home)
        compare(dial.value, 0)

        // Vertical input: dragging upwards turns it up.
        mousePress(dial, 50, 80)
        for (let y = 75; y >= 20; y -= 5)
            mouseMove(dial, 50, y)
        mouseRelease(dial, 50, 20)
        verify(dial.value > 0, String(dial.value))
    }
}
