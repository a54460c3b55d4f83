import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Scroll view: the style's bars placed at the edges, room for always-on bars, shared
// activity, wheel scrolling, colour set.
TestCase {
    id: testCase
    name: "ScrollView"
    width: 500
    height: 500
    visible: true
    when: windowShown

    Component {
        id: viewComponent
        ScrollView {
            property alias content: content
            x: 10
            y: 10
            width: 200
            height: 200
            Rectangle {
                id: content
                implicitWidth: 400
                implicitHeight: 400
                color: "lightsteelblue"
            }
        }
    }
    Component {
        id: backgroundComponent
        Rectangle { color: "white" }
    }

    function init() {
        Tessaro.Settings.hasTransientTouchInput = false
    }

    function test_contentSizes_data() {
        return [
            { tag: "smaller", w: 100, h: 150, vBar: false, hBar: false },
            { tag: "equal", w: 200, h: 200, vBar: false, hBar: false },
            { tag: "larger", w: 400, h: 600, vBar: true, hBar: true },
            { tag: "taller only", w: 150, h: 600, vBar: true, hBar: false },
            { tag: "wider only", w: 600, h: 150, vBar: false, hBar: true },
        ]
    }
    function test_contentSizes(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        view.content.implicitWidth = data.w
        view.content.implicitHeight = data.h
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        verify(vBar instanceof ScrollBar)
        verify(hBar instanceof ScrollBar)
        compare(vBar.z, 9999)
        compare(vBar.parent, view)
        compare(vBar.visible, data.vBar)
        compare(hBar.visible, data.hBar)
        compare(vBar.orientation, Qt.Vertical)
        compare(hBar.orientation, Qt.Horizontal)
        // As-needed bars lie over the content, along the full edges.
        compare(view.rightPadding, 0)
        compare(view.bottomPadding, 0)
        compare(vBar.x, view.width - vBar.width)
        compare(vBar.y, 0)
        compare(vBar.height, view.height)
        compare(vBar.width, vBar.implicitWidth)
        compare(hBar.x, 0)
        compare(hBar.y, view.height - hBar.height)
        compare(hBar.width, view.width)
        compare(view.implicitWidth, data.w)
        compare(view.implicitHeight, data.h)
    }

    function test_alwaysOn_data() {
        return [
            { tag: "vertical", bar: "vertical", mirrored: false },
            { tag: "vertical mirrored", bar: "vertical", mirrored: true },
            { tag: "horizontal", bar: "horizontal", mirrored: false },
        ]
    }
    function test_alwaysOn(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        view.LayoutMirroring.enabled = data.mirrored
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        const bar = view.T.ScrollBar[data.bar]
        bar.policy = T.ScrollBar.AlwaysOn
        verify(bar.background.visible)
        if (data.bar === "vertical") {
            // Room on the right, also when the bar stands on the left.
            compare(view.rightPadding, vBar.width)
            compare(view.rightPadding, vBar.background.width)
            compare(view.availableWidth, view.width - vBar.width)
            compare(hBar.width, view.width - vBar.width)
            compare(vBar.x, data.mirrored ? 0 : view.width - vBar.width)
            compare(view.contentItem.width, view.availableWidth)
        } else {
            compare(view.bottomPadding, hBar.height)
            compare(vBar.height, view.height - hBar.height)
        }
        // Once the content fits, the bar hides and gives its room back.
        view.content.implicitWidth = 100
        view.content.implicitHeight = 100
        verify(!bar.visible)
        compare(view.rightPadding, view.horizontalPadding)
        compare(view.bottomPadding, view.verticalPadding)
    }

    // An always-on bar beside content that sizes itself (as in a layout): no binding loop
    // between the bar's room, its thickness and the other bar.
    Component {
        id: layoutComponent
        Row {
            property alias view: view
            ScrollView {
                id: view
                implicitWidth: 160
                implicitHeight: 120
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                Label { text: "Always on\n\n\n\n\n\n\n\n\nend" }
            }
        }
    }
    function test_alwaysOnInLayout() {
        const row = createTemporaryObject(layoutComponent, testCase)
        const view = row.view
        const vBar = view.T.ScrollBar.vertical
        verify(vBar.visible)
        compare(view.rightPadding, vBar.width)
        verify(vBar.width > 0)
    }

    function test_padding() {
        const view = createTemporaryObject(viewComponent, testCase, { padding: 10 })
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
            compare(view[side], 10, side)
        compare(vBar.y, 10)
        compare(vBar.height, view.availableHeight)
        compare(hBar.x, 10)
        compare(hBar.width, view.availableWidth)
        compare(view.implicitWidth, 420)
    }

    // Scrolling one way shows both thumbs; they fade together.
    function test_sharedActivity() {
        const view = createTemporaryObject(viewComponent, testCase)
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        compare(vBar.active, false)
        hBar.active = true
        compare(vBar.active, true)
        compare(vBar.contentItem.opacity, 0.75)
        compare(hBar.contentItem.opacity, 0.75)
        hBar.active = false
        compare(vBar.active, false)
        // By the real wheel: a horizontal turn scrolls sideways and activates both.
        mouseWheel(view, 50, 50, -120, 0)
        tryVerify(() => view.contentItem.contentX > 0)
        tryVerify(() => vBar.active || vBar.contentItem.opacity > 0)
    }

    function test_wheelScrolls() {
        const view = createTemporaryObject(viewComponent, testCase)
        const flickable = view.contentItem
        verify(flickable instanceof Flickable)
        mouseWheel(view, 50, 50, 0, -120)
        tryVerify(() => flickable.contentY > 0)
        const y = flickable.contentY
        // Over a bar, too.
        const vBar = view.T.ScrollBar.vertical
        mouseWheel(vBar, vBar.width / 2, vBar.height / 2, 0, -120)
        tryVerify(() => flickable.contentY > y)
        // Never past the end.
        for (let i = 0; i < 20; ++i)
            mouseWheel(view, 50, 50, 0, -120)
        compare(flickable.contentY, flickable.contentHeight - flickable.height)
    }

    // A wheel step shows the thumbs as a drag does: at once while the view moves, then
    // they fade out once it rests.
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function test_movementShowsBars_data() {
        return [
            { tag: "wheel down", dx: 0, dy: -120 },
            { tag: "wheel sideways", dx: -120, dy: 0 },
            { tag: "drag", drag: true },
        ]
    }

    function test_movementShowsBars(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        const flickable = view.contentItem
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        compare(vBar.contentItem.opacity, 0)
        compare(hBar.contentItem.opacity, 0)
        const shown = createTemporaryObject(spyComponent, testCase, { target: vBar.contentItem, signalName: "opacityChanged" })
        if (data.drag) {
            // A mouse does not drag a scroll view's content; a finger does.
            const touch = touchEvent(flickable)
            touch.press(0, flickable, 100, 150).commit()
            for (let y = 140; y >= 60; y -= 10)
                touch.move(0, flickable, 100, y).commit()
            touch.release(0, flickable, 100, 60).commit()
            tryVerify(() => shown.count > 0)
        } else {
            mouseWheel(view, 100, 100, data.dx, data.dy)
            verify(flickable.moving)
            compare(vBar.active, true)
            compare(hBar.active, true)
            compare(vBar.contentItem.opacity, 0.75)
            compare(hBar.contentItem.opacity, 0.75)
        }
        compare(shown.signalArguments.length > 0 && vBar.contentItem.opacity > 0, true)
        tryCompare(flickable, "moving", false)
        compare(vBar.active, false)
        compare(hBar.active, false)
        tryCompare(vBar.contentItem, "opacity", 0)
        tryCompare(hBar.contentItem, "opacity", 0)
    }

    function test_colourSet() {
        const view = createTemporaryObject(viewComponent, testCase)
        compare(view.Tessaro.Theme.inherit, true)
        view.background = createTemporaryObject(backgroundComponent, testCase)
        compare(view.Tessaro.Theme.inherit, false)
        compare(view.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        view.background.visible = false
        compare(view.Tessaro.Theme.inherit, true)
    }

    // Replacing or removing a bar leaves plain padding and no error.
    function test_barRemoved() {
        const view = createTemporaryObject(viewComponent, testCase)
        view.T.ScrollBar.vertical.policy = T.ScrollBar.AlwaysOn
        verify(view.rightPadding > 0)
        view.T.ScrollBar.vertical = null
        compare(view.rightPadding, view.horizontalPadding)
        const hBar = view.T.ScrollBar.horizontal
        hBar.active = true
        hBar.active = false
        view.T.ScrollBar.horizontal = null
        compare(view.bottomPadding, view.verticalPadding)
    }

    // Under touch input the bars are thin and inert.
    function test_touchInput() {
        const view = createTemporaryObject(viewComponent, testCase)
        const vBar = view.T.ScrollBar.vertical
        const thick = vBar.width
        Tessaro.Settings.hasTransientTouchInput = true
        compare(vBar.interactive, false)
        verify(vBar.width < thick)
        compare(vBar.x, view.width - vBar.width)
        Tessaro.Settings.hasTransientTouchInput = false
    }
}
