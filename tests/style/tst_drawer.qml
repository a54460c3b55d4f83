import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Drawer: the panel and its shadow, the separator on the inner edge with its one-unit
// padding, the overlays, the slide, and opening by drag.
TestCase {
    id: testCase
    name: "Drawer"
    width: 800
    height: 600
    visible: true
    when: windowShown

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    Component {
        id: drawerComponent
        Drawer {}
    }
    Component {
        id: nestedDrawer
        Item {
            property alias drawer: drawer
            x: 50
            y: 50
            width: 100
            height: 100
            Item {
                Drawer {
                    id: drawer
                    width: 200
                    height: testCase.height
                }
            }
        }
    }
    Component {
        id: setReference
        Item { Tessaro.Theme.inherit: false }
    }

    function sameColor(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               `${what}: got ${actual}, expected ${e}`)
    }

    // The loader that holds the line while it shows.
    function separatorOf(drawer) {
        return drawer.background.children[0]
    }

    function openAndWait(drawer) {
        drawer.open()
        tryCompare(drawer, "position", 1)
        tryCompare(drawer, "opened", true)
    }
    function closeAndWait(drawer) {
        drawer.close()
        tryCompare(drawer, "visible", false)
    }

    // The separator and the one-unit padding on the side facing the window's middle.
    function test_innerEdge_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, w: 300, h: 600, line: [299, 0, 1, 600], pad: [0, 0, 1, 0] },
            { tag: "right", edge: Qt.RightEdge, w: 300, h: 600, line: [0, 0, 1, 600], pad: [0, 1, 0, 0] },
            { tag: "top", edge: Qt.TopEdge, w: 800, h: 200, line: [0, 199, 800, 1], pad: [0, 0, 0, 1] },
            { tag: "bottom", edge: Qt.BottomEdge, w: 800, h: 200, line: [0, 0, 800, 1], pad: [1, 0, 0, 0] },
        ]
    }
    function test_innerEdge(data) {
        const drawer = createTemporaryObject(drawerComponent, testCase,
                                             { edge: data.edge, width: data.w, height: data.h,
                                               dim: false, modal: false })
        // Paddings: top, left, right, bottom.
        compare([drawer.topPadding, drawer.leftPadding, drawer.rightPadding, drawer.bottomPadding], data.pad)
        openAndWait(drawer)
        const holder = separatorOf(drawer)
        verify(holder.visible)
        const line = holder.item
        verify(line instanceof Tessaro.Separator)
        const at = line.mapToItem(drawer.background, 0, 0)
        compare([at.x, at.y, line.width, line.height], data.line)
        compare([holder.x, holder.y, holder.width, holder.height], data.line)
        compare(drawer.availableWidth, data.w - data.pad[1] - data.pad[2])
        compare(drawer.availableHeight, data.h - data.pad[0] - data.pad[3])

        // Pixels: the line in the framework's separator colour, the panel beside it.
        waitForItemPolished(testCase)
        const image = grabImage(testCase)
        const origin = drawer.background.mapToItem(testCase, 0, 0)
        const lx = origin.x + data.line[0] + (data.line[2] > 1 ? data.line[2] / 2 : 0)
        const ly = origin.y + data.line[1] + (data.line[3] > 1 ? data.line[3] / 2 : 0)
        const lineColor = image.pixel(lx, ly)
        const inner = image.pixel(origin.x + data.w / 2, origin.y + data.h / 2)
        sameColor(inner, drawer.background.color, "panel")
        verify(!Qt.colorEqual(lineColor, inner), `line ${lineColor} differs from the panel`)
        closeAndWait(drawer)
    }

    // A dimming drawer keeps its padding but shows no line (and holds none); changing the
    // edge moves line and padding.
    function test_dimAndEdgeChange() {
        const drawer = createTemporaryObject(drawerComponent, testCase,
                                             { edge: Qt.LeftEdge, width: 300, height: 600 })
        verify(drawer.modal)
        verify(drawer.dim)
        openAndWait(drawer)
        const holder = separatorOf(drawer)
        verify(!holder.visible)
        compare(holder.item, null)
        compare(drawer.rightPadding, 1)
        closeAndWait(drawer)

        drawer.dim = false
        drawer.edge = Qt.RightEdge
        openAndWait(drawer)
        verify(holder.visible)
        const line = holder.item
        compare([line.mapToItem(drawer.background, 0, 0).x, line.width, line.height], [0, 1, 600])
        compare([drawer.leftPadding, drawer.rightPadding], [1, 0])
        closeAndWait(drawer)
    }

    function test_panel() {
        const drawer = createTemporaryObject(drawerComponent, testCase, { width: 200, height: 600 })
        const bg = drawer.background
        verify(bg instanceof Tessaro.ShadowedRectangle)
        sameColor(bg.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow")
        compare(bg.shadow.size, 15)
        // No colour set of its own: the panel takes the one around it.
        drawer.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        drawer.Tessaro.Theme.inherit = false
        const reference = createTemporaryObject(setReference, testCase)
        reference.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        openAndWait(drawer)
        sameColor(bg.color, reference.Tessaro.Theme.backgroundColor, "fill")
        closeAndWait(drawer)
    }

    function test_parentIsOverlay() {
        const holder = createTemporaryObject(nestedDrawer, testCase)
        compare(holder.drawer.parent, testCase.T.Overlay.overlay)
        openAndWait(holder.drawer)
        compare(holder.drawer.x, 0)
        closeAndWait(holder.drawer)
    }

    function test_overlays_data() {
        return [
            { tag: "modal", modal: true, dim: true, color: Qt.rgba(0, 0, 0, 0.4) },
            { tag: "modeless dim", modal: false, dim: true, color: Qt.rgba(0, 0, 0, 0.2) },
        ]
    }
    function test_overlays(data) {
        const drawer = createTemporaryObject(drawerComponent, testCase,
                                             { width: 200, height: 600, modal: data.modal, dim: data.dim })
        openAndWait(drawer)
        const overlay = testCase.T.Overlay.overlay
        let sheet = null
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.visible && child.width === overlay.width && child.height === overlay.height
                    && child.color !== undefined)
                sheet = child
        }
        verify(sheet, "overlay sheet")
        sameColor(sheet.color, data.color, "overlay")
        closeAndWait(drawer)
    }

    // The slide: a smoothed animation at velocity 5 carries the position, about 0.2 s for
    // the whole way.
    function test_slide() {
        const drawer = createTemporaryObject(drawerComponent, testCase, { width: 200, height: 600 })
        // Timed by the test's own clock, which moves in 16 ms steps.
        SolvaneTest.holdAnimationClock()
        let steps = []
        drawer.positionChanged.connect(() => steps.push({ at: SolvaneTest.animationClockTime(),
                                                          position: drawer.position }))
        function between(list) {
            return list.filter(s => s.position > 0 && s.position < 1).length
        }
        function advanceUntil(done) {
            for (let t = 0; t < 2000 && !done(); t += 16)
                SolvaneTest.advanceAnimationClock(16)
        }
        drawer.open()
        advanceUntil(() => drawer.position === 1)
        compare(drawer.position, 1)
        verify(between(steps) >= 2, "seen moving: " + JSON.stringify(steps))
        let took = steps[steps.length - 1].at - steps[0].at
        verify(took >= 120 && took < 1000, "opened in " + took + " ms")
        // The smoothed animation stops on a timer of its own once at the end.
        tryCompare(drawer, "opened", true)
        steps = []
        drawer.close()
        advanceUntil(() => drawer.position === 0)
        tryCompare(drawer, "visible", false)
        compare(drawer.position, 0)
        verify(between(steps) >= 2, "seen moving: " + JSON.stringify(steps))
        took = steps[steps.length - 1].at - steps[0].at
        verify(took >= 120 && took < 1000, "closed in " + took + " ms")
        // One smoothed animation each way, on the transition's own change (the template
        // builds each transition when first run).
        for (const t of [drawer.enter, drawer.exit]) {
            const animation = t.animations[0]
            compare(animation.velocity, 5)
            compare(animation.property, "")
            compare(animation.target, null)
        }
    }

    // Dragging from the window's edge opens it; dragging it back closes it.
    function test_drag_data() {
        return [
            { tag: "left", edge: Qt.LeftEdge, from: [1, 300], to: [280, 300] },
            { tag: "right", edge: Qt.RightEdge, from: [798, 300], to: [520, 300] },
            { tag: "top", edge: Qt.TopEdge, from: [400, 1], to: [400, 280] },
            { tag: "bottom", edge: Qt.BottomEdge, from: [400, 598], to: [400, 320] },
        ]
    }
    function test_drag(data) {
        const horizontal = data.edge === Qt.LeftEdge || data.edge === Qt.RightEdge
        const drawer = createTemporaryObject(drawerComponent, testCase,
                                             { edge: data.edge, width: horizontal ? 300 : testCase.width,
                                               height: horizontal ? testCase.height : 300 })
        function drag(from, to) {
            mousePress(testCase, from[0], from[1])
            const steps = 10
            for (let i = 1; i <= steps; ++i)
                mouseMove(testCase, from[0] + (to[0] - from[0]) * i / steps,
                          from[1] + (to[1] - from[1]) * i / steps, 10)
            mouseRelease(testCase, to[0], to[1])
        }
        drag(data.from, data.to)
        tryCompare(drawer, "opened", true)
        compare(drawer.position, 1)
        drag(data.to, data.from)
        tryCompare(drawer, "visible", false)
        compare(drawer.position, 0)
    }
}
