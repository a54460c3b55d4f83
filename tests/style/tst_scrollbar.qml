import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Scroll bar and scroll indicator: thickness, paddings, separator, thumb states and fades,
// dragging and touch input.
TestCase {
    id: testCase
    name: "ScrollBar"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: barComponent
        ScrollBar {
            x: 100
            y: 20
            orientation: Qt.Vertical
            width: implicitWidth
            height: 300
            size: 0.5
        }
    }
    Component {
        id: horizontalBarComponent
        ScrollBar {
            x: 20
            y: 100
            orientation: Qt.Horizontal
            width: 300
            height: implicitHeight
            size: 0.5
        }
    }
    Component {
        id: indicatorComponent
        ScrollIndicator {
            x: 100
            y: 20
            orientation: Qt.Vertical
            width: implicitWidth
            height: 300
            size: 0.5
        }
    }
    Component {
        id: flickableComponent
        Flickable {
            width: 200
            height: 200
            contentWidth: 1000
            contentHeight: 1000
            ScrollBar.vertical: ScrollBar {}
            ScrollBar.horizontal: ScrollBar {}
            Rectangle { width: 1000; height: 1000; color: "white" }
        }
    }
    Component {
        id: buttonSet
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
        }
    }

    readonly property int g: Impl.Units.grooveHeight
    readonly property int m: Tessaro.Units.mediumSpacing
    readonly property int v: Impl.Units.verySmallSpacing

    function init() {
        Tessaro.Settings.hasTransientTouchInput = false
    }
    function cleanup() {
        Tessaro.Settings.hasTransientTouchInput = false
        if (SolvaneTest.removeConfigFile("quarnglobals"))
            tryVerify(() => Tessaro.Units.longDuration === 200)
    }

    function separatorOf(bar) {
        return bar.background.children[0]
    }
    function colours() {
        const theme = createTemporaryObject(buttonSet, testCase).Tessaro.Theme
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return {
            rest: Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? 0.3 : 0.15),
            pressed: theme.focusColor
        }
    }

    // Policy x activity x size x press x transient touch input, vertical and horizontal.
    // press: "" none, "mouse" a mouse press on the thumb, "touch" a touch press on it.
    function test_states_data() {
        const rows = [
            // policy, active, size, press, touch, visible, opacity, background
            [T.ScrollBar.AsNeeded, false, 0.5, "", false, true, 0, false],
            [T.ScrollBar.AsNeeded, true, 0.5, "", false, true, 0.75, false],
            [T.ScrollBar.AsNeeded, true, 0.99, "", false, true, 0.75, false],
            [T.ScrollBar.AsNeeded, true, 1, "", false, false, 0, false],
            [T.ScrollBar.AsNeeded, false, 0.5, "mouse", false, true, 0.75, false],
            [T.ScrollBar.AsNeeded, true, 0.5, "", true, true, 0.75, false],
            [T.ScrollBar.AsNeeded, false, 0.5, "touch", true, true, 0, false],
            [T.ScrollBar.AlwaysOn, false, 0.5, "", false, true, 1, true],
            [T.ScrollBar.AlwaysOn, true, 0.5, "", false, true, 1, true],
            [T.ScrollBar.AlwaysOn, true, 1, "", false, false, 1, false],
            [T.ScrollBar.AlwaysOn, false, 0.5, "mouse", false, true, 1, true],
            [T.ScrollBar.AlwaysOn, false, 0.5, "", true, true, 1, true],
            [T.ScrollBar.AlwaysOn, false, 0.5, "touch", true, true, 1, true],
            [T.ScrollBar.AlwaysOff, true, 0.5, "", false, false, 1, false],
            [T.ScrollBar.AlwaysOff, false, 0.5, "", true, false, 1, false],
        ]
        const names = ["AsNeeded", "AlwaysOff", "AlwaysOn"]
        let data = []
        for (const horizontal of [false, true]) {
            for (const r of rows) {
                data.push({
                    tag: `${horizontal ? "horizontal" : "vertical"} ${names[r[0]]} active=${r[1]} size=${r[2]} press=${r[3] || "none"} touch=${r[4]}`,
                    horizontal: horizontal, policy: r[0], active: r[1], size: r[2], press: r[3],
                    touch: r[4], visible: r[5], opacity: r[6], background: r[7]
                })
            }
        }
        return data
    }
    function test_states(data) {
        Tessaro.Settings.hasTransientTouchInput = data.touch
        const bar = createTemporaryObject(data.horizontal ? horizontalBarComponent : barComponent, testCase,
                                          { policy: data.policy, size: data.size, active: data.active })
        const handle = bar.contentItem
        const c = colours()
        compare(bar.z, 9999)
        compare(bar.visible, data.visible)
        compare(bar.interactive, !data.touch)
        compare(bar.background.visible, data.background)

        const separator = separatorOf(bar)
        // The separator takes room only while its background shows: an always-on bar that
        // hides (size 1) gives it back.
        const t = data.background ? Math.floor(Math.min(separator.width, separator.height)) : 0
        if (data.background) {
            verify(t > 0)
            // Along the whole left or top edge.
            compare(separator.x, 0)
            compare(separator.y, 0)
            compare(data.horizontal ? separator.width : separator.height, data.horizontal ? bar.width : bar.height)
        }
        const pad = data.touch ? v : m
        compare(bar.topPadding, pad)
        compare(bar.rightPadding, pad)
        compare(bar.bottomPadding, pad)
        compare(bar.leftPadding, pad + t)
        if (data.horizontal)
            compare(bar.implicitHeight, g + 2 * pad)
        else
            compare(bar.implicitWidth, g + 2 * pad + t)
        // The thumb is as thick as the groove in a bar of its implicit thickness.
        compare(data.horizontal ? handle.height : handle.width, g)

        if (data.press !== "") {
            const x = handle.x + handle.width / 2, y = handle.y + handle.height / 2
            if (data.press === "mouse") {
                mousePress(bar, x, y)
            } else {
                const touch = touchEvent(bar)
                touch.press(0, bar, x, y).commit()
            }
            // A press by touch makes the framework report touch input; a mouse press ends it.
            compare(Tessaro.Settings.hasTransientTouchInput, data.press === "touch")
            compare(bar.pressed, data.press === "mouse")
            if (data.press === "mouse")
                tryVerify(() => Qt.colorEqual(handle.color, c.pressed), 1000, `${handle.color} != ${c.pressed}`)
        }
        if (data.visible)
            compare(handle.opacity, data.opacity)
        if (data.press !== "mouse" && data.visible)
            verify(Qt.colorEqual(handle.color, c.rest), `${handle.color} != ${c.rest}`)
        // Neither hovering nor pressing widens the bar.
        compare(bar.implicitWidth, data.horizontal ? g + 2 * pad + t : g + 2 * pad + t)

        if (data.press === "mouse") {
            mouseRelease(bar, handle.x + handle.width / 2, handle.y + handle.height / 2)
        } else if (data.press === "touch") {
            const touch = touchEvent(bar)
            touch.release(0, bar).commit()
        }
    }

    // Touch input turning on and off while a bar shows: thin and inert, then thick again.
    function test_transientTouchInputAtRunTime() {
        const bar = createTemporaryObject(barComponent, testCase, { policy: T.ScrollBar.AlwaysOn })
        const t = Math.floor(Math.min(separatorOf(bar).width, separatorOf(bar).height))
        compare(bar.implicitWidth, g + 2 * m + t)
        Tessaro.Settings.hasTransientTouchInput = true
        compare(bar.interactive, false)
        compare(bar.implicitWidth, g + 2 * v + t)
        compare(bar.leftPadding, v + t)
        mousePress(bar, bar.width / 2, bar.height / 2)
        // The mouse ends touch input; the bar is interactive again, at once.
        compare(Tessaro.Settings.hasTransientTouchInput, false)
        compare(bar.implicitWidth, g + 2 * m + t)
        mouseRelease(bar, bar.width / 2, bar.height / 2)
    }

    function test_indicator_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ]
    }
    function test_indicator(data) {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { orientation: data.orientation })
        compare(indicator.z, 9999)
        for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
            compare(indicator[side], v, side)
        compare(indicator.implicitWidth, g + 2 * v)
        compare(indicator.implicitHeight, g + 2 * v)
        compare(indicator.background, null)
        compare(indicator.contentItem.policy, T.ScrollBar.AsNeeded)
        compare(indicator.contentItem.opacity, 0)
        indicator.active = true
        compare(indicator.contentItem.opacity, 0.75)
        verify(Qt.colorEqual(indicator.contentItem.color, colours().rest))
        indicator.size = 1
        verify(!indicator.visible)
    }

    function test_minimumSize() {
        const bar = createTemporaryObject(barComponent, testCase, { size: 0.01 })
        compare(bar.minimumSize, bar.width / bar.height)
        verify(bar.contentItem.height >= bar.width - bar.leftPadding - bar.rightPadding)
        const horizontal = createTemporaryObject(horizontalBarComponent, testCase, { size: 0.01 })
        compare(horizontal.minimumSize, horizontal.height / horizontal.width)
    }

    function test_mirroredSeparatorStaysLeft() {
        const bar = createTemporaryObject(barComponent, testCase, { policy: T.ScrollBar.AlwaysOn })
        bar.LayoutMirroring.enabled = true
        bar.LayoutMirroring.childrenInherit = true
        compare(separatorOf(bar).x, 0)
        verify(bar.leftPadding > bar.rightPadding)
    }

    // The separator runs along the bar's whole length as the bar is resized and turned.
    function test_separatorFollowsLengthAndOrientation() {
        const bar = createTemporaryObject(barComponent, testCase, { policy: T.ScrollBar.AlwaysOn })
        const separator = separatorOf(bar)
        const thickness = separator.implicitWidth
        verify(thickness > 0)
        compare(separator.width, thickness)
        compare(separator.height, 300)
        bar.height = 250
        compare(separator.height, 250)

        bar.orientation = Qt.Horizontal
        bar.width = 280
        bar.height = bar.implicitHeight
        compare(separator.width, 280)
        compare(separator.height, separator.implicitHeight)
        compare(bar.leftPadding, bar.horizontalPadding + separator.implicitHeight)

        bar.orientation = Qt.Vertical
        bar.width = bar.implicitWidth
        bar.height = 200
        compare(separator.width, thickness)
        compare(separator.height, 200)
        compare([separator.x, separator.y], [0, 0])
    }

    // An application's own background: no separator room.
    Component {
        id: ownBackgroundBar
        ScrollBar {
            orientation: Qt.Vertical
            height: 200
            size: 0.5
            policy: ScrollBar.AlwaysOn
            background: Rectangle { color: "red" }
        }
    }
    function test_replacedBackground() {
        const bar = createTemporaryObject(ownBackgroundBar, testCase)
        compare(bar.leftPadding, bar.horizontalPadding)
    }

    // The thumb lingers for the very long duration, then fades over the long one; values
    // from the configuration's animation factor.
    function test_fadeTiming_data() {
        return [
            { tag: "factor 1", factor: 1, pause: 400, fade: 200 },
            { tag: "factor 0", factor: 0, pause: 2, fade: 1 },
        ]
    }
    function test_fadeTiming(data) {
        verify(SolvaneTest.writeConfigFile("quarnglobals", `[QUARN]\nAnimationDurationFactor=${data.factor}\n`))
        tryVerify(() => Tessaro.Units.longDuration === data.fade)
        compare(Tessaro.Units.veryLongDuration, data.pause)
        for (const component of [barComponent, indicatorComponent]) {
            const bar = createTemporaryObject(component, testCase)
            const handle = bar.contentItem
            compare(handle.opacity, 0)
            bar.active = true
            compare(handle.opacity, 0.75)
            const start = Date.now()
            bar.active = false
            if (data.pause > 100) {
                wait(data.pause / 2)
                compare(handle.opacity, 0.75)
                // Activity during the pause brings the thumb back at once.
                bar.active = true
                compare(handle.opacity, 0.75)
                bar.active = false
                const restart = Date.now()
                tryCompare(handle, "opacity", 0, 3000)
                verify(Date.now() - restart >= data.pause + data.fade - 20, `faded after ${Date.now() - restart} ms`)
            } else {
                tryCompare(handle, "opacity", 0, 300)
            }
        }
    }

    // Dragging the thumb and pressing the groove move the view, as the template does.
    function test_dragAndGroove() {
        const flickable = createTemporaryObject(flickableComponent, testCase)
        const bar = flickable.ScrollBar.vertical
        verify(bar instanceof ScrollBar)
        compare(bar.size, 0.2)
        const handle = bar.contentItem
        const x = handle.x + handle.width / 2
        const y = handle.y + handle.height / 2
        mouseDrag(bar, x, y, 0, 60)
        verify(flickable.contentY > 0)
        fuzzyCompare(flickable.contentY, bar.position * flickable.contentHeight, 1)
        const track = bar.height - bar.topPadding - bar.bottomPadding
        fuzzyCompare(bar.position, 60 / track, 0.03)

        // A press on the groove below the thumb brings the thumb's centre there.
        const before = flickable.contentY
        mouseClick(bar, x, bar.height - bar.bottomPadding - 5)
        verify(flickable.contentY > before)
        fuzzyCompare(bar.position, 1 - bar.size, 0.03)
    }
}
