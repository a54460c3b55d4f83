import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro

// BusyIndicator: fade, a turn locked to the wall clock, and nothing running unseen.
TestCase {
    id: testCase
    name: "BusyIndicator"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: busyComponent; BusyIndicator { x: 20; y: 20 } }
    Component {
        id: windowComponent
        Window {
            property alias indicator: inner
            width: 100
            height: 100
            BusyIndicator { id: inner }
        }
    }

    function rotationOf(indicator) {
        const content = indicator.contentItem
        for (let i = 0; i < content.data.length; ++i) {
            if (content.data[i] instanceof RotationAnimator)
                return content.data[i]
        }
        return null
    }
    function iconOf(indicator) { return indicator.contentItem.children[0] }
    // The angle, in [0, 360), that the wall clock gives at `time`.
    function clockPhase(time) { return (time % 2000) / 2000 * 360 }
    function phaseDistance(a, b) {
        const d = Math.abs(a - b) % 360
        return Math.min(d, 360 - d)
    }
    function setFactor(factor) {
        verify(SolvaneTest.writeConfigFile("quarnglobals", `[QUARN]\nAnimationDurationFactor=${factor}\n`))
        tryCompare(Tessaro.Units, "longDuration", factor === 0 ? 1 : 200 * factor)
    }

    function cleanup() {
        // A test that failed half-way leaves no factor behind.
        if (Tessaro.Units.longDuration !== 200)
            setFactor(1)
    }

    function test_sizes() {
        const indicator = createTemporaryObject(busyComponent, testCase)
        compare(indicator.implicitWidth, 2 * Tessaro.Units.gridUnit)
        compare(indicator.implicitHeight, 2 * Tessaro.Units.gridUnit)
        compare(indicator.padding, 0)
        compare(indicator.hoverEnabled, false)
        compare(indicator.background, null)
        // A non-square indicator shows a square icon of its smaller side, centred.
        indicator.width = 80
        indicator.height = 40
        const icon = iconOf(indicator)
        compare(icon.width, 40)
        compare(icon.height, 40)
        compare(icon.x, 20)
        compare(icon.y, 0)
        compare(icon.source, "process-working-symbolic")
    }

    function test_startsAtClockPhase() {
        const indicator = createTemporaryObject(busyComponent, testCase, { running: false })
        const rotation = rotationOf(indicator)
        compare(indicator.contentItem.visible, false)
        compare(rotation.running, false)
        const before = Date.now()
        indicator.running = true
        const after = Date.now()
        compare(indicator.contentItem.visible, true)
        compare(rotation.running, true)
        compare(rotation.duration, 2000)
        verify(rotation.loops < 0, "endless")
        compare(rotation.to - rotation.from, 360)
        verify(phaseDistance(rotation.from, clockPhase(before)) <= phaseDistance(clockPhase(before), clockPhase(after)) + 1e-9,
               `${rotation.from} for ${before}..${after}`)
    }

    // Started a second apart, two indicators show the same angle at every moment: each
    // starts at the clock's phase and both turn at the same rate.
    function test_inStep() {
        // Each start is bracketed by the clock, so a slow creation widens the bounds
        // instead of failing the test.
        const t1a = Date.now()
        const first = createTemporaryObject(busyComponent, testCase)
        const t1b = Date.now()
        wait(1000)
        const t2a = Date.now()
        const second = createTemporaryObject(busyComponent, testCase, { x: 100 })
        const t2b = Date.now()
        const a = rotationOf(first).from
        const b = rotationOf(second).from
        // The second one starts where the first one stands then, having turned from its own
        // start at 2000 ms a turn: the time between the starts lies in [t2a - t1b, t2b - t1a].
        const lo = (t2a - t1b) / 2000 * 360 - 1
        const hi = (t2b - t1a) / 2000 * 360 + 1
        const turned = ((b - a) % 360 + 360) % 360
        let inStep = false
        for (let k = Math.floor(lo / 360) - 1; k <= Math.ceil(hi / 360) + 1; ++k)
            inStep = inStep || (turned + 360 * k >= lo && turned + 360 * k <= hi)
        verify(inStep, `${a} then ${b}: turned ${turned}, expected ${lo}..${hi}`)
        verify(t2a - t1b >= 1000, "the second one started later")
    }

    function test_fade() {
        const indicator = createTemporaryObject(busyComponent, testCase)
        const content = indicator.contentItem
        const rotation = rotationOf(indicator)
        indicator.running = false
        // Visible, and still turning, while the fade runs.
        compare(content.visible, true)
        compare(rotation.running, true)
        tryCompare(content, "visible", false)
        tryCompare(rotation, "running", false)
        compare(content.opacity, 0)
        // Back on: the opacity rises to 1.
        indicator.running = true
        compare(content.visible, true)
        compare(rotation.running, true)
        tryCompare(content, "opacity", 1)
    }

    // The stop comes a moment later; an indicator destroyed before then leaves nothing behind.
    function test_destroyedWhileStopping() {
        const indicator = busyComponent.createObject(testCase)
        indicator.visible = false
        indicator.destroy()
        wait(50)
    }

    function test_restartDuringFade() {
        const indicator = createTemporaryObject(busyComponent, testCase)
        const rotation = rotationOf(indicator)
        const from = rotation.from
        indicator.running = false
        indicator.running = true
        // The rotation went on without a restart.
        compare(rotation.running, true)
        compare(rotation.from, from)
    }

    function test_noFadeWithoutShortDuration() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 200, 400))
        const indicator = createTemporaryObject(busyComponent, testCase)
        indicator.running = false
        compare(indicator.contentItem.visible, false)
        tryCompare(rotationOf(indicator), "running", false)
        indicator.running = true
        compare(indicator.contentItem.opacity, 1)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }

    // The turn takes 2000 ms whatever the factor; with animations off it does not run.
    function test_factor_data() {
        return [
            { tag: "factor 0", factor: 0, turning: false },
            { tag: "factor 1", factor: 1, turning: true },
            { tag: "factor 2", factor: 2, turning: true },
        ]
    }
    function test_factor(data) {
        setFactor(data.factor)
        const indicator = createTemporaryObject(busyComponent, testCase)
        compare(indicator.contentItem.visible, true)
        compare(rotationOf(indicator).running, data.turning)
        compare(rotationOf(indicator).duration, 2000)
        setFactor(1)
        compare(rotationOf(indicator).running, true)
    }

    function test_hiddenControlRunsNothing() {
        const indicator = createTemporaryObject(busyComponent, testCase)
        const rotation = rotationOf(indicator)
        compare(rotation.running, true)
        indicator.visible = false
        tryCompare(rotation, "running", false)
        // Shown again, it jumps to the clock's phase of that moment.
        const before = Date.now()
        indicator.visible = true
        compare(rotation.running, true)
        verify(phaseDistance(rotation.from, clockPhase(before)) < 10)
    }

    function test_hiddenWindowRunsNothing() {
        const window = createTemporaryObject(windowComponent, null)
        const rotation = rotationOf(window.indicator)
        compare(rotation.running, false)
        window.show()
        tryCompare(rotation, "running", true)
        window.hide()
        tryCompare(rotation, "running", false)
        window.show()
        tryCompare(rotation, "running", true)
        window.hide()
    }

    // Hiding the window half-way through the fade-out: the fade still ends on time, leaving
    // nothing running, and nothing shown once the window is back.
    function test_windowHiddenDuringFade() {
        verify(SolvaneTest.setFrameworkDurations(50, 1000, 200, 400))
        const window = createTemporaryObject(windowComponent, null)
        window.show()
        const content = window.indicator.contentItem
        tryCompare(rotationOf(window.indicator), "running", true)
        window.indicator.running = false
        compare(content.visible, true)
        window.hide()
        tryCompare(content, "visible", false, 5000)
        compare(rotationOf(window.indicator).running, false)
        tryVerify(() => SolvaneTest.runningAnimations(window) === 0)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
        window.show()
        compare(content.visible, false)
        compare(content.opacity, 0)
        window.hide()
    }

    // Moved into a hidden window it stops; taken out of every window too; back into a
    // shown one it turns again.
    function test_movedBetweenWindows() {
        const window = createTemporaryObject(windowComponent, null)
        const indicator = createTemporaryObject(busyComponent, testCase)
        const rotation = rotationOf(indicator)
        compare(rotation.running, true)
        indicator.parent = window.contentItem
        tryCompare(rotation, "running", false)
        indicator.parent = testCase
        tryCompare(rotation, "running", true)
        indicator.parent = null
        tryCompare(rotation, "running", false)
        indicator.parent = testCase
        tryCompare(rotation, "running", true)
        window.show()
        indicator.parent = window.contentItem
        wait(0)
        compare(rotation.running, true)
        window.hide()
        tryCompare(rotation, "running", false)
    }
}
