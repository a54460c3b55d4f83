import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import SolvaneTest

// Stack view, swipe view and split view: slide directions and their fixed times (also
// with the user's animation factor at 0), page moves, handle hit areas and dragging.
TestCase {
    id: testCase
    name: "Views"
    width: 600
    height: 400
    visible: true
    when: windowShown

    function setAnimationFactor(factor) {
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[QUARN]\nAnimationDurationFactor=" + factor + "\n"))
        tryCompare(Tessaro.Units, "longDuration", Math.max(1, 200 * factor))
    }
    function cleanup() {
        SolvaneTest.releaseAnimationClock()
        if (Tessaro.Units.longDuration !== 200)
            setAnimationFactor(1)
    }

    // ---- Stack view ----

    Component {
        id: stackScene
        StackView {
            width: 300
            height: 200
        }
    }
    Component {
        id: stackPage
        Rectangle { color: "steelblue" }
    }

    Component {
        id: redPage
        Rectangle { color: "#ff0000" }
    }
    Component {
        id: bluePage
        Rectangle { color: "#0000ff" }
    }

    // The pages as drawn along a row across the view: "R" red, "B" blue, "-" anything else.
    function row(stack) {
        const image = grabImage(stack)
        let text = ""
        for (let x = 0; x < 300; x += 3) {
            const p = image.pixel(x, 100)
            text += p.r > 0.9 && p.b < 0.1 ? "R" : p.b > 0.9 && p.r < 0.1 ? "B" : "-"
        }
        return text
    }

    // Two pages move side by side, edge to edge: the leaving one (red) toward `exitTo`, the
    // entering one (blue) in from the other side. An animator moves them: what shows is what
    // counts, the items' x is written back only at the end.
    function test_stackSlides_data() {
        return [
            { tag: "push", op: "push", mirrored: false, exitTo: -300 },
            { tag: "push mirrored", op: "push", mirrored: true, exitTo: 300 },
            { tag: "pop", op: "pop", mirrored: false, exitTo: 300 },
            { tag: "pop mirrored", op: "pop", mirrored: true, exitTo: -300 },
            { tag: "replace", op: "replace", mirrored: false, exitTo: -300 },
            { tag: "replace mirrored", op: "replace", mirrored: true, exitTo: 300 },
        ]
    }
    // One slide, held half-way by the test's own clock; the row as seen then.
    function slide(data) {
        const stack = createTemporaryObject(stackScene, testCase)
        stack.LayoutMirroring.enabled = data.mirrored
        compare(stack.mirrored, data.mirrored)
        let leaving, entering
        if (data.op === "pop") {
            entering = stack.push(bluePage, {}, StackView.Immediate)
            leaving = stack.push(redPage, {}, StackView.Immediate)
        } else {
            leaving = stack.push(redPage, {}, StackView.Immediate)
        }
        verify(!stack.busy)
        waitForRendering(stack)
        compare(row(stack), "R".repeat(100))

        SolvaneTest.holdAnimationClock()
        if (data.op === "push")
            entering = stack.push(bluePage)
        else if (data.op === "replace")
            entering = stack.replace(bluePage)
        else
            stack.pop()
        verify(stack.busy)
        SolvaneTest.advanceAnimationClock(200)
        verify(stack.busy)
        const seen = row(stack)
        SolvaneTest.advanceAnimationClock(250)
        SolvaneTest.releaseAnimationClock()
        tryCompare(stack, "busy", false, 3000)
        compare(entering.x, 0)
        // A popped or replaced page is gone; a covered one stays where it went.
        if (data.op === "push")
            compare(leaving.x, data.exitTo)
        waitForRendering(stack)
        compare(row(stack), "B".repeat(100))
        return seen
    }
    function test_stackSlides(data) {
        const seen = slide(data)
        // Part way: the two colours share the row with no gap, on the sides the layout gives.
        verify((data.exitTo < 0 ? /^R+B+$/ : /^B+R+$/).test(seen), seen)
    }

    // 400 ms whatever the user's animation speed: with the factor at 0 the framework's own
    // durations are 1 ms, the slides still take their time.
    function test_stackDuration_data() {
        return [ { tag: "factor 1", factor: 1 }, { tag: "factor 0", factor: 0 } ]
    }
    function test_stackDuration(data) {
        setAnimationFactor(data.factor)
        const stack = createTemporaryObject(stackScene, testCase)
        stack.push(stackPage, {}, StackView.Immediate)
        const start = Date.now()
        const page = stack.push(stackPage)
        verify(stack.busy)
        tryCompare(stack, "busy", false, 3000)
        verify(Date.now() - start >= 350, "took " + (Date.now() - start) + " ms") // room: see test_swipeMove
        compare(page.x, 0)
    }

    // Width 0: nothing to move, and the slide still takes its time.
    function test_stackZeroWidth() {
        const stack = createTemporaryObject(stackScene, testCase, { width: 0 })
        stack.push(stackPage, {}, StackView.Immediate)
        const start = Date.now()
        const page = stack.push(stackPage)
        verify(stack.busy)
        compare(page.x, 0)
        tryCompare(stack, "busy", false, 3000)
        verify(Date.now() - start >= 350, "took " + (Date.now() - start) + " ms") // room: see test_swipeMove
        compare(page.x, 0)
    }

    // Each of the six transitions is one XAnimator over 400 ms, out-cubic, between the
    // positions the layout direction gives.
    function test_stackTransitionAnimators_data() {
        return [ { tag: "left to right", mirrored: false, s: 1 }, { tag: "mirrored", mirrored: true, s: -1 } ]
    }
    function test_stackTransitionAnimators(data) {
        const stack = createTemporaryObject(stackScene, testCase)
        stack.LayoutMirroring.enabled = data.mirrored
        const w = stack.width
        // Qt makes a transition's animations when it first runs: run each once.
        stack.push(stackPage, {}, StackView.Immediate)
        stack.push(stackPage)
        // An animator writes the page's x back only at the end: part way, the covered page
        // still reads 0.
        const covered = stack.get(0)
        wait(50)
        if (stack.busy)
            compare(covered.x, 0)
        tryCompare(stack, "busy", false, 3000)
        compare(covered.x, -data.s * w)
        stack.pop()
        tryCompare(stack, "busy", false, 3000)
        stack.replace(stackPage)
        tryCompare(stack, "busy", false, 3000)
        const expected = {
            pushEnter: [data.s * w, 0], pushExit: [0, -data.s * w],
            popEnter: [-data.s * w, 0], popExit: [0, data.s * w],
            replaceEnter: [data.s * w, 0], replaceExit: [0, -data.s * w],
        }
        for (const name in expected) {
            const transition = stack[name]
            verify(transition.enabled, name)
            compare(transition.animations.length, 1, name)
            const animator = transition.animations[0]
            verify(animator instanceof XAnimator, name)
            compare(animator.duration, 400, name)
            compare(animator.easing.type, Easing.OutCubic, name)
            compare(animator.from, expected[name][0], name)
            compare(animator.to, expected[name][1], name)
        }
    }

    // Out of every window a page takes its place at once: nothing waits for a window to
    // slide in.
    function test_stackOutOfWindow() {
        const stack = createTemporaryObject(stackScene, null)
        verify(!stack.Window.window)
        stack.push(stackPage, {}, StackView.Immediate)
        const page = stack.push(stackPage)
        verify(!stack.busy)
        compare(page.x, 0)
        compare(SolvaneTest.runningAnimations(stack), 0)
    }

    // ---- Swipe view ----

    Component {
        id: swipeScene
        SwipeView {
            Rectangle { color: "red" }
            Rectangle { color: "green" }
            Rectangle { color: "blue" }
            Rectangle { color: "gray" }
        }
    }

    // Sized after creation: the template sizes its pages when the view's size changes.
    function makeSwipe(properties) {
        const view = createTemporaryObject(swipeScene, testCase, properties)
        view.width = 400
        view.height = 200
        compare(view.itemAt(0).width, 400)
        return view
    }

    function test_swipeSettings() {
        const view = makeSwipe({})
        const list = view.contentItem
        verify(list instanceof ListView)
        compare(list.snapMode, ListView.SnapOneItem)
        compare(list.boundsBehavior, Flickable.StopAtBounds)
        compare(list.highlightRangeMode, ListView.StrictlyEnforceRange)
        compare(list.preferredHighlightBegin, 0)
        compare(list.preferredHighlightEnd, 0)
        compare(list.highlightMoveDuration, 250)
        compare(list.maximumFlickVelocity, 1600)
        view.width = 300
        compare(list.maximumFlickVelocity, 1200)
        view.orientation = Qt.Vertical
        compare(list.orientation, ListView.Vertical)
        compare(list.maximumFlickVelocity, 800)
        // Implicit size from the template's content size.
        view.contentWidth = 120
        view.contentHeight = 80
        view.padding = 5
        compare(view.implicitWidth, 130)
        compare(view.implicitHeight, 90)
    }

    // A chosen page comes in 250 ms, also with the factor at 0 and without interaction.
    function test_swipeMove_data() {
        return [
            { tag: "factor 1", factor: 1, interactive: true },
            { tag: "factor 0", factor: 0, interactive: true },
            { tag: "not interactive", factor: 1, interactive: false },
        ]
    }
    function test_swipeMove(data) {
        setAnimationFactor(data.factor)
        const view = makeSwipe({ interactive: data.interactive })
        const list = view.contentItem
        compare(list.interactive, data.interactive)
        const start = Date.now()
        view.currentIndex = 1
        verify(list.contentX < 400, "moves, does not jump")
        tryCompare(list, "contentX", 400, 2000)
        // The animation's clock starts from its last tick, which can lie a frame or more before
        // the change on a loaded machine (seen 226 ms): a jump would take no time at all.
        verify(Date.now() - start >= 200, "took " + (Date.now() - start) + " ms")
    }

    function test_swipeDrag() {
        const view = makeSwipe({})
        const list = view.contentItem
        // Toward the start from the first page: nothing moves.
        mouseDrag(view, 50, 100, 200, 0)
        compare(list.contentX, 0)
        compare(view.currentIndex, 0)
        // A fast, long swipe goes on one page only.
        mousePress(view, 390, 100)
        for (let x = 370; x >= 10; x -= 60)
            mouseMove(view, x, 100, 5)
        mouseRelease(view, 10, 100)
        tryVerify(() => !list.moving)
        compare(view.currentIndex, 1)
        compare(list.contentX, 400)

        view.interactive = false
        mouseDrag(view, 390, 100, -300, 0)
        wait(50)
        compare(view.currentIndex, 1)
    }

    function test_swipeSpacingAndVertical() {
        const view = makeSwipe({ spacing: 10 })
        const list = view.contentItem
        compare(view.itemAt(1).x, 410)
        view.currentIndex = 2
        tryCompare(list, "contentX", 820)
        view.spacing = 0
        view.orientation = Qt.Vertical
        view.currentIndex = 0
        tryCompare(list, "contentY", 0)
        mouseDrag(view, 200, 190, 0, -150)
        tryVerify(() => !list.moving)
        compare(view.currentIndex, 1)
        compare(list.contentY, 200)
    }

    // ---- Split view ----

    Component {
        id: splitScene
        SplitView {
            x: 20
            y: 20
            width: 400
            height: 300
            hoverEnabled: true
            Rectangle { color: "red"; SplitView.preferredWidth: 100; SplitView.preferredHeight: 100 }
            Rectangle { color: "green"; SplitView.preferredWidth: 100; SplitView.preferredHeight: 100 }
            Rectangle { color: "blue"; SplitView.fillWidth: true; SplitView.fillHeight: true }
        }
    }

    function handles(split) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child instanceof Tessaro.Separator)
                    found.push(child)
                walk(child)
            }
        }
        walk(split)
        found.sort((a, b) => a.x + a.y - b.x - b.y)
        compare(found.length, 2)
        return found
    }

    // Pointer moves across the first handle, offsets in pixels from the line's leading edge;
    // whether the handle is hovered after each. At rest the area runs from -6 to 7 (13 pixels
    // for a 1-wide line), while hovered from -12 to 13 (25), so a handle once entered holds
    // the pointer farther out.
    function test_splitHitArea_data() {
        const moves = [[-20, false], [-7, false], [-6, true], [-12, true], [-13, false],
                       [-10, false], [6, true], [12, true], [13, false], [7, false], [0, true]]
        return [
            { tag: "horizontal", orientation: Qt.Horizontal, moves: moves },
            { tag: "vertical", orientation: Qt.Vertical, moves: moves },
        ]
    }
    function test_splitHitArea(data) {
        const split = createTemporaryObject(splitScene, testCase, { orientation: data.orientation })
        const horizontal = data.orientation === Qt.Horizontal
        const [first, second] = handles(split)
        compare(horizontal ? first.width : first.height, 1)
        compare(horizontal ? first.height : first.width, horizontal ? split.height : split.width)
        const line = horizontal ? first.x : first.y
        compare(line, 100)
        for (const [offset, hovered] of data.moves) {
            if (horizontal)
                mouseMove(split, line + offset, 100)
            else
                mouseMove(split, 200, line + offset)
            compare(first.SplitHandle.hovered, hovered, "after a move to " + offset)
            const mask = first.containmentMask
            compare(mask.handleMargin, hovered ? 12 : 6)
            // Along the line, the area is the handle's own length.
            compare(horizontal ? mask.height : mask.width, horizontal ? first.height : first.width)
            compare(horizontal ? mask.y : mask.x, 0)
            // Only the hovered handle reaches farther.
            compare(second.containmentMask.handleMargin, 6)
        }
    }

    // Dragging beside the line moves it, as the template does it.
    function test_splitDrag_data() {
        return [
            { tag: "horizontal", orientation: Qt.Horizontal },
            { tag: "vertical", orientation: Qt.Vertical },
        ]
    }
    function test_splitDrag(data) {
        const split = createTemporaryObject(splitScene, testCase, { orientation: data.orientation })
        const horizontal = data.orientation === Qt.Horizontal
        const [first] = handles(split)
        const item = split.itemAt(0)
        compare(horizontal ? item.width : item.height, 100)
        // Grab 5 beside the line: inside the resting reach.
        const px = horizontal ? first.x + 6 : 150
        const py = horizontal ? 100 : first.y + 6
        mouseMove(split, px, py)
        mousePress(split, px, py)
        verify(first.SplitHandle.pressed)
        for (let step = 1; step <= 4; ++step)
            mouseMove(split, horizontal ? px + 10 * step : px, horizontal ? py : py + 10 * step)
        mouseRelease(split, horizontal ? px + 40 : px, horizontal ? py : py + 40)
        compare(horizontal ? item.width : item.height, 140)
        compare(horizontal ? first.x : first.y, 140)

        // Beyond the reach, a press does nothing to the handle.
        mousePress(split, horizontal ? first.x + 20 : 150, horizontal ? 100 : first.y + 20)
        verify(!first.SplitHandle.pressed)
        mouseRelease(split, horizontal ? first.x + 20 : 150, horizontal ? 100 : first.y + 20)
    }
}
