import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// ProgressBar: groove, determinate fill, indeterminate stripes and when they move.
TestCase {
    id: testCase
    name: "ProgressBar"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: barComponent; ProgressBar { x: 20; y: 20 } }
    Component { id: plainBackground; Item {} }
    Component {
        id: hiddenParent
        Item {
            property alias bar: inner
            visible: false
            ProgressBar { id: inner; indeterminate: true }
        }
    }

    Component {
        id: windowComponent
        Window {
            property alias bar: inner
            width: 220
            height: 40
            ProgressBar { id: inner; indeterminate: true }
        }
    }

    readonly property int g: Impl.Units.grooveHeight

    function fillOf(bar) { return bar.contentItem.children[0] }
    // The stripes' band exists only while it is shown.
    function bandOf(bar) { return bar.contentItem.children[1].item }
    function stripesOf(bar) {
        let list = []
        if (!bandOf(bar))
            return list
        const row = bandOf(bar).children[0]
        for (let i = 0; i < row.children.length; ++i) {
            if (!(row.children[i] instanceof Repeater))
                list.push(row.children[i])
        }
        return list
    }
    function motionOf(bar) {
        const band = bandOf(bar)
        if (!band)
            return null
        for (let i = 0; i < band.data.length; ++i) {
            if (band.data[i] instanceof NumberAnimation)
                return band.data[i]
        }
        return null
    }
    function cleanup() {
        // A test that failed half-way leaves no factor behind.
        if (Tessaro.Units.veryLongDuration !== 400)
            setFactor(1)
    }
    // The framework's durations follow the user's configuration file.
    function setFactor(factor) {
        verify(SolvaneTest.writeConfigFile("quarnglobals", `[QUARN]\nAnimationDurationFactor=${factor}\n`))
        tryCompare(Tessaro.Units, "veryLongDuration", factor === 0 ? 2 : 400 * factor)
    }

    // The separator colour of the button colour set, as the bar's own pieces get it.
    function buttonSeparator(item) {
        return Impl.Theme.separatorColorHelper(item.Tessaro.Theme.backgroundColor, item.Tessaro.Theme.textColor, 0.3)
    }

    function test_groove() {
        const bar = createTemporaryObject(barComponent, testCase)
        compare(bar.implicitWidth, 200)
        compare(bar.implicitHeight, g)
        compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(bar.Tessaro.Theme.inherit, false)
        const bg = bar.background
        compare(bg.radius, g / 2)
        compare(bg.border.width, 1)
        verify(Qt.colorEqual(bg.color, bar.Tessaro.Theme.backgroundColor))
        verify(Qt.colorEqual(bg.border.color, buttonSeparator(bar)))
        compare(bar.contentItem.clip, true)
        compare(bar.contentItem.height, g)
    }

    function test_determinateFill_data() {
        return [
            { tag: "0", value: 0, width: 0, visible: false },
            { tag: "0.3", value: 0.3, width: 60, visible: true },
            { tag: "1", value: 1, width: 200, visible: true },
        ]
    }
    function test_determinateFill(data) {
        const bar = createTemporaryObject(barComponent, testCase, { value: data.value })
        const fill = fillOf(bar)
        fuzzyCompare(fill.width, data.width, 1e-9)
        compare(fill.height, g)
        compare(fill.x, 0)
        compare(fill.visible, data.visible)
        compare(fill.radius, g / 2)
        verify(Qt.colorEqual(fill.color, bar.Tessaro.Theme.alternateBackgroundColor))
        verify(Qt.colorEqual(fill.border.color, bar.Tessaro.Theme.focusColor))
        // Determinate: no stripes, and nothing that could move.
        compare(bandOf(bar), null)
        compare(stripesOf(bar).length, 0)
        compare(motionOf(bar), null)
    }

    // n = round((content width + 28) / 28), halves up; 14 wide and 14 apart.
    function test_stripes_data() {
        return [
            { tag: "200", width: 200, count: 8 },
            { tag: "14", width: 14, count: 2 },
            { tag: "0", width: 0, count: 1 },
        ]
    }
    function test_stripes(data) {
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: true, value: 0.5, width: data.width })
        compare(fillOf(bar).visible, false)
        const band = bandOf(bar)
        compare(band.visible, true)
        compare(band.width, data.width + 28)
        const stripes = stripesOf(bar)
        compare(stripes.length, data.count)
        // The row lays its stripes out before the next frame.
        waitForItemPolished(band.children[0])
        for (let i = 0; i < stripes.length; ++i) {
            compare(stripes[i].x, 28 * i)
            compare(stripes[i].width, 14)
            compare(stripes[i].radius, g / 2)
            compare(stripes[i].border.width, 0)
            verify(Qt.colorEqual(stripes[i].color, bar.Tessaro.Theme.alternateBackgroundColor))
        }
        // Inside the groove's border.
        compare(band.y, 1)
        compare(band.height, g - 2)
        // Switching back to determinate drops them, band and all.
        bar.indeterminate = false
        compare(bandOf(bar), null)
        compare(stripesOf(bar).length, 0)
        compare(fillOf(bar).visible, data.width > 0)
    }

    function test_stripeMarginsFollowTheBackground() {
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: true })
        bar.background = createTemporaryObject(plainBackground, testCase)
        compare(bandOf(bar).y, 0)
        compare(bandOf(bar).height, bar.contentItem.height)
        bar.background = null
        compare(bandOf(bar).y, 0)
    }

    // One period (28 pixels) takes 3 x the very long duration; the motion runs only while
    // the stripes are shown and animations are on.
    function test_motionFollowsFactor_data() {
        return [
            { tag: "factor 1", factor: 1, duration: 1200, running: true },
            { tag: "factor 2", factor: 2, duration: 2400, running: true },
            { tag: "factor 0", factor: 0, duration: 6, running: false },
        ]
    }
    function test_motionFollowsFactor(data) {
        setFactor(data.factor)
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: true })
        const motion = motionOf(bar)
        compare(motion.from, -28)
        compare(motion.to, 0)
        verify(motion.loops < 0, "endless")
        compare(motion.duration, data.duration)
        compare(motion.running, data.running)
        if (data.running) {
            // The band really moves within one period.
            const x0 = bandOf(bar).x
            tryVerify(() => bandOf(bar).x !== x0)
            verify(bandOf(bar).x >= -28 && bandOf(bar).x <= 0)
        }
        setFactor(1)
        compare(motion.running, true)
        compare(motion.duration, 1200)
    }

    function test_motionStopsUnseen() {
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: true })
        compare(motionOf(bar).running, true)
        // A hidden bar holds neither the stripes nor their motion.
        bar.visible = false
        compare(motionOf(bar), null)
        compare(stripesOf(bar).length, 0)
        bar.visible = true
        compare(motionOf(bar).running, true)
        compare(stripesOf(bar).length, 8)
        bar.indeterminate = false
        compare(motionOf(bar), null)

        // Hidden by an ancestor from the start.
        const holder = createTemporaryObject(hiddenParent, testCase)
        compare(motionOf(holder.bar), null)
        holder.visible = true
        compare(motionOf(holder.bar).running, true)
    }

    function test_hiddenWindowRunsNothing() {
        const window = createTemporaryObject(windowComponent, null)
        const motion = motionOf(window.bar)
        compare(motion.running, false)
        window.show()
        tryCompare(motion, "running", true)
        window.hide()
        tryCompare(motion, "running", false)
    }

    // However wide the bar, the stripes cover what its window shows, with the pattern in
    // place: a stripe starts every 28 pixels from the bar's own left edge.
    Component {
        id: wideBarInView
        Flickable {
            property alias bar: inner
            width: 300
            height: 40
            contentWidth: inner.width
            ProgressBar { id: inner; indeterminate: true; width: 1e6 }
        }
    }
    function test_wideBarCoversTheShownPart_data() {
        return [
            { tag: "start", contentX: 0 },
            { tag: "scrolled", contentX: 123457 },
            { tag: "end", contentX: 1e6 - 300 },
        ]
    }
    function test_wideBarCoversTheShownPart(data) {
        setFactor(0) // still stripes, so positions can be read
        const view = createTemporaryObject(wideBarInView, testCase)
        view.contentX = data.contentX
        const bar = view.bar
        const stripes = stripesOf(bar)
        verify(stripes.length <= Math.round((testCase.width + 56) / 28) + 1, String(stripes.length))
        waitForItemPolished(bandOf(bar).children[0])
        // Moving the band one step lets it follow the view.
        bandOf(bar).x = -27
        bandOf(bar).x = -28
        // Every 28 pixels of the view's width, a stripe covers the bar's own pattern position.
        const content = bar.contentItem
        for (let x = data.contentX; x < data.contentX + view.width; x += 28) {
            const p = stripes[0].parent.mapFromItem(content, x - (x % 28), 0)
            verify(stripes.some(s => Math.abs(s.x - p.x) < 1e-6), "stripe at " + x)
        }
    }

    function test_hugeFactorSaturates() {
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[QUARN]\nAnimationDurationFactor=1e12\n"))
        tryVerify(() => Tessaro.Units.veryLongDuration > 1e6)
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: true })
        const motion = motionOf(bar)
        verify(motion.duration > 0, String(motion.duration))
    }
}
