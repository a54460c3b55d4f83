import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// DelayButton: the progress fill, its durations and its geometry, mirrored and not.
TestCase {
    id: testCase
    name: "DelayButton"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: delayButtonComponent
        DelayButton {
            x: 20
            y: 20
            width: 160
            text: "Hold"
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    // The fill exists only while the button has progress.
    function fillOrNull(control) {
        const loader = Array.from(control.background.children).find(
            c => c instanceof Loader && c.item && c.item.radiusThreshold !== undefined)
        return loader ? loader.item : null
    }
    function fill(control) {
        const f = fillOrNull(control)
        verify(f && f.radiusThreshold !== undefined, "the background holds the progress fill")
        return f
    }

    // The template creates the transition's animation on the first press, and Qt Quick a
    // state transition's animations on the first change of state: run both once.
    function prime(control) {
        mousePress(control)
        mouseRelease(control)
        tryCompare(control, "progress", 0)
        compare(fillOrNull(control), null)
        control.progress = 0.5
        const f = fill(control)
        const saved = f.leftRadius
        f.leftRadius = control.background.width
        f.leftRadius = saved
        control.progress = 0
    }

    function progressDuration(control) {
        return control.transition.animations[0].duration
    }

    function settleDurations(control) {
        const anims = fill(control).transitions[0].animations
        compare(anims.length, 2)
        return [anims[0].duration, anims[1].duration]
    }

    function test_metrics() {
        const control = createTemporaryObject(delayButtonComponent, testCase)
        compare(control.padding, Tessaro.Units.mediumSpacing)
        compare(control.spacing, Tessaro.Units.mediumSpacing)
        compare(control.icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(control.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(control.Tessaro.Theme.inherit, false)
        // No minimum text width and no indicator term in the width.
        compare(control.implicitWidth, Math.max(control.implicitBackgroundWidth,
                                                control.implicitContentWidth + control.leftPadding + control.rightPadding))
    }

    // Press from rest, release at several points, with the delay of the examples.
    function test_progressDuration_data() {
        return [
            { tag: "press from rest", delay: 300, progress: 0, pressed: true, duration: 300 },
            { tag: "press at half", delay: 300, progress: 0.5, pressed: true, duration: 150 },
            { tag: "press at 0.999", delay: 300, progress: 0.999, pressed: true, duration: 0 },
            { tag: "release at 0.999", delay: 300, progress: 0.999, pressed: false, duration: 89 },
            { tag: "release at 0.5", delay: 300, progress: 0.5, pressed: false, duration: 45 },
            { tag: "release at 0", delay: 300, progress: 0, pressed: false, duration: 0 },
            { tag: "delay 0", delay: 0, progress: 0, pressed: true, duration: 0 },
            // Mended: a negative delay would make a negative duration, which an animation
            // refuses with a warning; it counts as 0.
            { tag: "negative delay", delay: -500, progress: 0, pressed: true, duration: 0 },
            // Mended: the full int range stays positive instead of wrapping.
            { tag: "largest delay", delay: 2147483647, progress: 0, pressed: true, duration: 2147483647 },
        ]
    }
    function test_progressDuration(data) {
        const control = createTemporaryObject(delayButtonComponent, testCase, { delay: 300 })
        prime(control)
        control.delay = data.delay
        if (data.pressed) {
            // Hold it from the keyboard so progress can be set by hand meanwhile.
            control.transition.enabled = false
            mousePress(control)
            verify(control.pressed)
            control.progress = data.progress
        } else {
            control.progress = data.progress
        }
        compare(progressDuration(control), data.duration)
        if (data.pressed)
            mouseRelease(control)
    }

    // A real press fills the face in the delay and activates; a release drains it.
    function test_pressAndRelease() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { delay: 200 })
        const activated = createTemporaryObject(spyComponent, testCase, { target: control, signalName: "activated" })
        compare(fillOrNull(control), null)
        mousePress(control)
        compare(progressDuration(control), 200)
        tryVerify(() => !!fillOrNull(control) && fillOrNull(control).visible && fillOrNull(control).width > 0)
        tryCompare(control, "progress", 1, 3000)
        compare(activated.count, 1)
        // The face keeps the palette's button colour while pressed.
        verify(Qt.colorEqual(control.background.color, control.palette.button))
        mouseRelease(control)
    }

    // Released before the delay, the fill drains back.
    function test_earlyRelease() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { delay: 3000 })
        const activated = createTemporaryObject(spyComponent, testCase, { target: control, signalName: "activated" })
        mousePress(control)
        tryVerify(() => control.progress > 0.05)
        verify(fill(control).visible)
        mouseRelease(control)
        verify(!control.pressed)
        tryCompare(control, "progress", 0, 3000)
        compare(fillOrNull(control), null)
        compare(activated.count, 0)
    }

    function test_fillColors() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { progress: 0.5 })
        const f = fill(control)
        const theme = f.Tessaro.Theme
        compare(theme.colorSet, Tessaro.Theme.Button)
        verify(Qt.colorEqual(f.color, theme.alternateBackgroundColor))
        verify(Qt.colorEqual(f.border.color, theme.focusColor))
        compare(f.border.width, control.background.border.width)
        compare(f.border.width, Impl.Units.smallBorder)
        verify(Qt.colorEqual(control.background.color, control.palette.button))
        control.checkable = true
        control.checked = true
        verify(Qt.colorEqual(control.background.color, control.palette.button))
    }

    // Fill geometry by progress, mirrored and not. Corners: L = leftRadius.
    function test_fillGeometry_data() {
        return [
            { tag: "0", progress: 0, mirrored: false },
            { tag: "0 mirrored", progress: 0, mirrored: true },
            { tag: "0.01", progress: 0.01, mirrored: false },
            { tag: "0.25", progress: 0.25, mirrored: false },
            { tag: "0.5", progress: 0.5, mirrored: false },
            { tag: "0.5 mirrored", progress: 0.5, mirrored: true },
            { tag: "0.99", progress: 0.99, mirrored: false },
            { tag: "0.99 mirrored", progress: 0.99, mirrored: true },
            { tag: "1", progress: 1, mirrored: false },
            { tag: "1 mirrored", progress: 1, mirrored: true },
        ]
    }
    function test_fillGeometry(data) {
        const control = createTemporaryObject(delayButtonComponent, testCase)
        control.LayoutMirroring.enabled = data.mirrored
        control.progress = data.progress
        const bg = control.background
        if (data.progress === 0) {
            compare(fillOrNull(control), null)
            return
        }
        const f = fill(control)
        const L = Impl.Units.smallRadius
        verify(L > 0)
        compare(f.leftRadius, L)
        compare(f.width, data.progress * bg.width)
        compare(f.x, data.mirrored ? (1 - data.progress) * bg.width : 0)
        verify(f.visible)

        const reduced = f.width < L
        compare(f.state, reduced ? "reducedHeight" : "normalHeight")
        if (reduced) {
            compare(f.y, L / 2)
            compare(f.height, bg.height - L)
        } else {
            tryCompare(f, "height", bg.height)
            tryCompare(f, "y", 0)
        }

        const trailing = f.width > bg.width - L ? f.width - (bg.width - L) : 0
        compare(f.rightRadius, trailing)
        const leftSide = data.mirrored ? trailing : L
        const rightSide = data.mirrored ? L : trailing
        compare(f.topLeftRadius, leftSide)
        compare(f.bottomLeftRadius, leftSide)
        compare(f.topRightRadius, rightSide)
        compare(f.bottomRightRadius, rightSide)
    }

    // What shows: the fill lies on the leading half, mirrored on the right half.
    function test_fillPixels_data() {
        return [
            { tag: "left to right", mirrored: false, created: false },
            { tag: "mirrored", mirrored: true, created: false },
            { tag: "created half full", mirrored: false, created: true },
            { tag: "created half full, mirrored", mirrored: true, created: true },
        ]
    }
    function test_fillPixels(data) {
        const control = createTemporaryObject(delayButtonComponent, testCase,
                                              data.created ? { progress: 0.5, "LayoutMirroring.enabled": data.mirrored } : {})
        control.LayoutMirroring.enabled = data.mirrored
        control.progress = 0.5
        const f = fill(control)
        tryCompare(f, "height", control.background.height)
        const fillColor = f.color
        const faceColor = control.background.color
        verify(!Qt.colorEqual(fillColor, faceColor), "fill and face must differ for this test")
        const image = grabImage(control)
        const w = control.width, h = control.height
        // Well inside each half, in the upper and the lower part.
        for (const fy of [0.3, 0.7]) {
            for (const fx of [0.15, 0.35, 0.65, 0.85]) {
                const p = image.pixel(Math.floor(w * fx), Math.floor(h * fy))
                const inFill = data.mirrored ? fx > 0.5 : fx < 0.5
                verify(Qt.colorEqual(p, inFill ? fillColor : faceColor),
                       `pixel at ${fx},${fy}: ${p}, expected ${inFill ? "fill" : "face"} ${inFill ? fillColor : faceColor}`)
            }
        }
    }

    // Full progress: the fill covers the face everywhere inside the border (sampled off the
    // centred label, whose glyphs would cover the middle).
    function test_fullFillPixels() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { progress: 1 })
        const f = fill(control)
        tryCompare(f, "height", control.background.height)
        const image = grabImage(control)
        for (const fy of [0.3, 0.5, 0.7])
            for (const fx of [0.1, 0.3, 0.7, 0.9]) {
                const p = image.pixel(Math.floor(control.width * fx), Math.floor(control.height * fy))
                verify(Qt.colorEqual(p, f.color), `pixel at ${fx},${fy}: ${p} != ${f.color}`)
            }
    }

    // At full progress the fill's four corners are round: the face's corner pixel shows.
    function test_fullFillCorners() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { progress: 1 })
        const f = fill(control)
        tryCompare(f, "height", control.background.height)
        compare(f.x, 0)
        compare(f.width, control.background.width)
        for (const r of [f.topLeftRadius, f.topRightRadius, f.bottomLeftRadius, f.bottomRightRadius])
            compare(r, Impl.Units.smallRadius)
    }

    function test_settleDuration_data() {
        return [
            { tag: "example", delay: 1000, radius: 3, width: 97, duration: 30 },
            { tag: "no radius", delay: 1000, radius: 0, width: 97, duration: 0 },
            { tag: "width 0", delay: 1000, radius: 3, width: 0, duration: 0 },
            { tag: "width 0 no radius", delay: 1000, radius: 0, width: 0, duration: 0 },
            { tag: "tiny width saturates", delay: 2147483647, radius: 3, width: 0.001, duration: 2147483647 },
        ]
    }
    function test_settleDuration(data) {
        const control = createTemporaryObject(delayButtonComponent, testCase, { delay: data.delay })
        prime(control)
        // Shown at full width first: its transition's animations are made as it settles.
        control.progress = 0.5
        control.width = data.width
        const f = fill(control)
        f.leftRadius = data.radius
        compare(control.background.width, data.width)
        const d = settleDurations(control)
        compare(d[0], data.duration)
        compare(d[1], data.duration)
    }

    function test_squareCorners() {
        const control = createTemporaryObject(delayButtonComponent, testCase)
        control.progress = 0.001
        const f = fill(control)
        f.leftRadius = 0
        for (const p of [0.001, 0.5, 1]) {
            control.progress = p
            compare(f.state, "normalHeight", `progress ${p}`)
            compare(f.topLeftRadius, 0)
            compare(f.bottomRightRadius, 0)
        }
    }

    // Drained below the radius the fill takes the reduced height at once; past it, it
    // settles to the full height over the settle duration.
    function test_heightTransition() {
        const control = createTemporaryObject(delayButtonComponent, testCase, { delay: 4000 })
        const bg = control.background
        control.progress = 0.5
        const f = fill(control)
        compare(f.state, "normalHeight")
        tryCompare(f, "height", bg.height)
        // Narrower than its radius, still showing.
        control.progress = f.leftRadius / (2 * bg.width)
        compare(f.state, "reducedHeight")
        compare(f.height, bg.height - f.leftRadius)
        compare(f.y, f.leftRadius / 2)
    }

    Component {
        id: groupedRow
        Row {
            property alias first: first
            spacing: 0
            ButtonGroup { id: group }
            DelayButton { id: first; text: "One"; progress: 1; ButtonGroup.group: group }
            DelayButton { text: "Two"; ButtonGroup.group: group }
        }
    }

    // Grouped, the face takes the segmented corners while the fill keeps its own radii.
    function test_groupedFaceKeepsFillRadii() {
        const row = createTemporaryObject(groupedRow, testCase)
        const bg = row.first.background
        const r = Impl.Units.smallRadius
        // Declared first, listed last: rounded on the left only.
        compare(bg.topLeftRadius, r)
        compare(bg.topRightRadius, 0)
        const f = fill(row.first)
        for (const corner of [f.topLeftRadius, f.topRightRadius, f.bottomLeftRadius, f.bottomRightRadius])
            compare(corner, r)
    }

    // The fill settles with an animator for its offset. Out of every window it takes the
    // full height at once and leaves no animation running.
    function test_settleAnimatorOutOfWindow() {
        const shown = createTemporaryObject(delayButtonComponent, testCase, { delay: 1000 })
        shown.progress = 0.5
        const anims = Array.from(fill(shown).transitions[0].animations)
        verify(anims.some(a => a instanceof YAnimator))
        verify(fill(shown).transitions[0].enabled)

        const control = createTemporaryObject(delayButtonComponent, null, { delay: 100000 })
        verify(!control.Window.window)
        control.progress = 0.001
        const f = fill(control)
        compare(f.state, "reducedHeight")
        control.progress = 0.5
        compare(f.state, "normalHeight")
        compare(f.y, 0)
        compare(f.height, control.background.height)
        compare(SolvaneTest.runningAnimations(control), 0)
    }

    // Progress that is not a number, then a short press, then progress without bound, with
    // no frame in between: the fill must not hand a size that is not finite to the renderer
    // (the software renderer crashed a few frames later). Then other values no template
    // makes, each drawn for some frames; the fill stays on the face.
    function test_nonFiniteProgress_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "mirrored", mirrored: true },
        ]
    }
    function test_nonFiniteProgress(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const control = createTemporaryObject(delayButtonComponent, testCase)
        control.LayoutMirroring.enabled = data.mirrored
        control.progress = NaN
        mousePress(control)
        mouseRelease(control)
        control.progress = Infinity
        const frames = () => {
            for (let i = 0; i < 8; ++i)
                waitForRendering(control, 50)
        }
        frames()
        const bg = control.background
        for (const value of [Infinity, -Infinity, NaN, 1e308, -1e308, 2, -1]) {
            control.progress = value
            frames()
            grabImage(control)
            const f = fillOrNull(control)
            if (!f)
                continue
            for (const v of [f.x, f.y, f.width, f.height])
                verify(isFinite(v), `${value}: fill ${f.x}, ${f.y}, ${f.width} x ${f.height}`)
            verify(f.x >= 0 && f.x + f.width <= bg.width, `${value}: fill ${f.x} + ${f.width} outside ${bg.width}`)
            // Beyond the end the whole face is covered, with the corners of a full fill.
            if (value > 1) {
                compare(f.width, bg.width)
                compare(f.topRightRadius, f.leftRadius)
            }
        }
        // A progress within bounds again draws the fill as before.
        control.progress = 0.5
        const f = fill(control)
        compare(f.width, bg.width / 2)
        compare(f.x, data.mirrored ? bg.width / 2 : 0)
    }
}
