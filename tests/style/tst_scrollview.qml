import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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

    // Mirrored on the view alone, or inherited by its children too: either way the bar
    // and its room stand on the same side.
    function test_alwaysOn_data() {
        return [
            { tag: "vertical", bar: "vertical", mirrored: false, inherit: false },
            { tag: "vertical mirrored", bar: "vertical", mirrored: true, inherit: false },
            { tag: "vertical mirrored, inherited", bar: "vertical", mirrored: true, inherit: true },
            { tag: "horizontal", bar: "horizontal", mirrored: false, inherit: false },
            { tag: "horizontal mirrored", bar: "horizontal", mirrored: true, inherit: false },
        ]
    }
    function test_alwaysOn(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        view.LayoutMirroring.enabled = data.mirrored
        view.LayoutMirroring.childrenInherit = data.inherit
        compare(view.mirrored, data.mirrored)
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        const bar = view.T.ScrollBar[data.bar]
        bar.policy = T.ScrollBar.AlwaysOn
        verify(bar.background.visible)
        if (data.bar === "vertical") {
            verify(vBar.width > 0)
            compare(view.rightPadding, data.mirrored ? view.horizontalPadding : vBar.width)
            compare(view.leftPadding, data.mirrored ? vBar.width : view.horizontalPadding)
            compare(vBar.background.width, vBar.width)
            compare(view.availableWidth, view.width - vBar.width)
            compare(vBar.x, data.mirrored ? 0 : view.width - vBar.width)
            // The content and the other bar fill the rest, beside the bar, not under it.
            const content = view.contentItem.mapToItem(view, 0, 0, view.contentItem.width, 1)
            compare(content.x, data.mirrored ? vBar.width : 0)
            compare(content.width, view.availableWidth)
            compare(hBar.x, content.x)
            compare(hBar.width, view.width - vBar.width)
        } else {
            compare(view.bottomPadding, hBar.height)
            compare(view.leftPadding, view.horizontalPadding)
            compare(view.rightPadding, view.horizontalPadding)
            compare(vBar.height, view.height - hBar.height)
        }
        // Once the content fits, the bar hides and its room stays: the room follows the
        // policy alone, so the content does not reflow as it grows past the view.
        const room = data.bar === "vertical" ? vBar.width : hBar.height
        view.content.implicitWidth = 100
        view.content.implicitHeight = 100
        verify(!bar.visible)
        compare(data.bar === "vertical" ? vBar.width : hBar.height, room)
        compare(view.leftPadding, data.bar === "vertical" && data.mirrored ? room : view.horizontalPadding)
        compare(view.rightPadding, data.bar === "vertical" && !data.mirrored ? room : view.horizontalPadding)
        compare(view.bottomPadding, data.bar === "horizontal" ? room : view.verticalPadding)
        // Another policy gives the room back.
        bar.policy = T.ScrollBar.AsNeeded
        compare(view.leftPadding, view.horizontalPadding)
        compare(view.rightPadding, view.horizontalPadding)
        compare(view.bottomPadding, view.verticalPadding)
    }

    // The room in pixels: in a view mirrored on its own, the content's colour ends where
    // the bar's separator line begins, on the left.
    Component {
        id: mirroredPixelsComponent
        ScrollView {
            x: 10
            y: 10
            width: 140
            height: 80
            LayoutMirroring.enabled: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            Rectangle {
                implicitWidth: 100
                implicitHeight: 400
                color: "#ff0000"
            }
        }
    }
    function test_alwaysOnMirroredPixels() {
        const view = createTemporaryObject(mirroredPixelsComponent, testCase)
        const vBar = view.T.ScrollBar.vertical
        verify(vBar.visible)
        compare(vBar.x, 0)
        const room = vBar.width
        verify(room > 1)
        tryVerify(() => view.contentItem.width === view.width - room)
        waitForRendering(view)
        const image = grabImage(view)
        const y = view.height / 2
        // Left of the bar's edge no content; from it on, the content.
        verify(!Qt.colorEqual(image.pixel(room - 1, y), "#ff0000"), "no content under the bar")
        verify(Qt.colorEqual(image.pixel(room, y), "#ff0000"), "content starts beside the bar")
        verify(Qt.colorEqual(image.pixel(room + 99, y), "#ff0000"), "the whole content beside the bar")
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

    // A list in a view that a layout or anchors size, with always-on bars: the room, the
    // bars' thickness and their places settle without a binding loop (any warning fails
    // the test), in one pass to the geometry that the rules give.
    Component {
        id: listInLayoutComponent
        ColumnLayout {
            id: holder
            property alias view: view
            property bool both
            property bool wide: both
            property bool mirrored
            property bool inherit
            width: 300
            height: 240
            ScrollView {
                id: view
                Layout.fillWidth: true
                Layout.fillHeight: true
                LayoutMirroring.enabled: holder.mirrored
                LayoutMirroring.childrenInherit: holder.inherit
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ScrollBar.horizontal.policy: holder.both ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                ListView {
                    contentWidth: holder.wide ? 600 : -1
                    model: 40
                    delegate: ItemDelegate { required property int index; text: "Row " + index }
                }
            }
        }
    }
    Component {
        id: listAnchoredComponent
        Item {
            id: holder
            property alias view: view
            property bool both
            property bool wide: both
            property bool mirrored
            property bool inherit
            width: 300
            height: 240
            ScrollView {
                id: view
                anchors.fill: parent
                LayoutMirroring.enabled: holder.mirrored
                LayoutMirroring.childrenInherit: holder.inherit
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ScrollBar.horizontal.policy: holder.both ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                ListView {
                    contentWidth: holder.wide ? 600 : -1
                    model: 40
                    delegate: ItemDelegate { required property int index; text: "Row " + index }
                }
            }
        }
    }
    // bars: "vertical" always on alone, "both" always on over a wide list, "both, narrow":
    // both always on over a list as wide as the view, whose horizontal bar hides and
    // keeps its room.
    function test_alwaysOnListSettles_data() {
        const cases = []
        for (const sizing of ["layout", "anchors"]) {
            for (const bars of ["vertical", "both", "both, narrow"]) {
                for (const mirroring of ["", "mirrored", "mirrored, inherited"]) {
                    cases.push({ tag: `${sizing}, ${bars}${mirroring ? ", " + mirroring : ""}`,
                                 component: sizing === "layout" ? "listInLayoutComponent" : "listAnchoredComponent",
                                 both: bars !== "vertical", wide: bars === "both",
                                 mirrored: mirroring !== "", inherit: mirroring === "mirrored, inherited" })
                }
            }
        }
        return cases
    }
    function test_alwaysOnListSettles(data) {
        // The policies as an application declares them: in force before the view completes.
        const component = data.component === "listInLayoutComponent" ? listInLayoutComponent : listAnchoredComponent
        const holder = createTemporaryObject(component, testCase,
                                             { both: data.both, wide: data.wide, mirrored: data.mirrored, inherit: data.inherit })
        verify(holder)
        const view = holder.view
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        compare(view.width, 300)
        compare(view.height, 240)
        verify(vBar.visible)
        compare(hBar.visible, data.wide)
        const t = vBar.width
        compare(t, vBar.implicitWidth)
        compare(vBar.x, data.mirrored ? 0 : 300 - t)
        compare(data.mirrored ? view.leftPadding : view.rightPadding, t)
        compare(data.mirrored ? view.rightPadding : view.leftPadding, 0)
        // The horizontal room follows its policy, shown or not.
        const b = data.both ? hBar.height : 0
        compare(view.bottomPadding, b)
        compare(vBar.y, 0)
        compare(vBar.height, 240 - b)
        const content = view.contentItem.mapToItem(view, 0, 0, view.contentItem.width, view.contentItem.height)
        compare(content.x, data.mirrored ? t : 0)
        compare(content.y, 0)
        compare(content.width, 300 - t)
        compare(content.height, 240 - b)
        if (data.both) {
            compare(hBar.height, hBar.implicitHeight)
            verify(b > 0)
            compare(hBar.x, data.mirrored ? t : 0)
            compare(hBar.y, 240 - b)
            compare(hBar.width, 300 - t)
        }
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

    // An always-on bar claims room only while it has a background, on its own side; the room
    // follows the policy and the background both ways.
    function test_roomNeedsPolicyAndBackground_data() {
        return [
            { tag: "vertical", vertical: true, mirrored: false },
            { tag: "vertical mirrored", vertical: true, mirrored: true },
            { tag: "horizontal", vertical: false, mirrored: false },
        ]
    }
    function test_roomNeedsPolicyAndBackground(data) {
        const view = createTemporaryObject(viewComponent, testCase)
        view.LayoutMirroring.enabled = data.mirrored
        const bar = data.vertical ? view.T.ScrollBar.vertical : view.T.ScrollBar.horizontal
        const room = () => data.vertical ? (data.mirrored ? view.leftPadding : view.rightPadding)
                                         : view.bottomPadding
        const plain = data.vertical ? view.horizontalPadding : view.verticalPadding
        compare(room(), plain)
        const background = bar.background
        bar.background = null
        bar.policy = T.ScrollBar.AlwaysOn
        compare(room(), plain)
        bar.background = background
        compare(room(), data.vertical ? bar.width : bar.height)
        verify(room() > 0)
        bar.policy = T.ScrollBar.AsNeeded
        compare(room(), plain)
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
