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

    // The room each side should have for the bars as they stand: a bar's thickness while its
    // background shows, else the view's own padding. The rooms follow the bars once the event
    // queue is clear, so tests wait for them.
    function roomsMatch(view) {
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        const v = !!vBar && !!vBar.background && vBar.background.visible
        const h = !!hBar && !!hBar.background && hBar.background.visible
        return view.leftPadding === (v && view.mirrored ? vBar.width : view.horizontalPadding)
            && view.rightPadding === (v && !view.mirrored ? vBar.width : view.horizontalPadding)
            && view.bottomPadding === (h ? hBar.height : view.verticalPadding)
    }
    function settle(view) {
        tryVerify(() => roomsMatch(view), 5000, "the rooms follow the bars")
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
        settle(view)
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
        const room = data.bar === "vertical" ? vBar.width : hBar.height
        const separatorRoom = bar.leftPadding - bar.horizontalPadding
        verify(separatorRoom > 0)
        // Once the content fits, the bar hides, its separator takes no room and the view
        // gives the bar's room back: no empty strip beside the content.
        view.content.implicitWidth = 100
        view.content.implicitHeight = 100
        verify(!bar.visible)
        compare(bar.leftPadding, bar.horizontalPadding)
        tryCompare(view, "leftPadding", view.horizontalPadding)
        tryCompare(view, "rightPadding", view.horizontalPadding)
        tryCompare(view, "bottomPadding", view.verticalPadding)
        compare(view.availableWidth, view.width)
        compare(view.availableHeight, view.height)
        // Content that grows past the view again takes the room again, and gives it back as
        // it shrinks.
        view.content.implicitWidth = 400
        view.content.implicitHeight = 400
        verify(bar.visible)
        settle(view)
        compare(data.bar === "vertical" ? vBar.width : hBar.height, room)
        compare(view.leftPadding, data.bar === "vertical" && data.mirrored ? room : view.horizontalPadding)
        compare(view.rightPadding, data.bar === "vertical" && !data.mirrored ? room : view.horizontalPadding)
        compare(view.bottomPadding, data.bar === "horizontal" ? room : view.verticalPadding)
        view.content.implicitWidth = 100
        view.content.implicitHeight = 100
        settle(view)
        compare(view.leftPadding, view.horizontalPadding)
        compare(view.rightPadding, view.horizontalPadding)
        compare(view.bottomPadding, view.verticalPadding)
        // Another policy gives the room back too.
        view.content.implicitWidth = 400
        view.content.implicitHeight = 400
        settle(view)
        bar.policy = T.ScrollBar.AsNeeded
        tryCompare(view, "leftPadding", view.horizontalPadding)
        tryCompare(view, "rightPadding", view.horizontalPadding)
        tryCompare(view, "bottomPadding", view.verticalPadding)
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
        settle(view)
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
    // gives its room back.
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
        settle(view)
        const t = vBar.width
        compare(t, vBar.implicitWidth)
        compare(vBar.x, data.mirrored ? 0 : 300 - t)
        compare(data.mirrored ? view.leftPadding : view.rightPadding, t)
        compare(data.mirrored ? view.rightPadding : view.leftPadding, 0)
        // The horizontal room only while that bar shows: a list as wide as the view leaves
        // the bottom edge to the content.
        const b = data.wide ? hBar.height : 0
        compare(view.bottomPadding, b)
        compare(vBar.y, 0)
        compare(vBar.height, 240 - b)
        const content = view.contentItem.mapToItem(view, 0, 0, view.contentItem.width, view.contentItem.height)
        compare(content.x, data.mirrored ? t : 0)
        compare(content.y, 0)
        compare(content.width, 300 - t)
        compare(content.height, 240 - b)
        if (data.wide) {
            compare(hBar.height, hBar.implicitHeight)
            verify(b > 0)
            compare(hBar.x, data.mirrored ? t : 0)
            compare(hBar.y, 240 - b)
            compare(hBar.width, 300 - t)
        }
    }

    // Both bars always on over content of a fixed size, in a column, in a row and anchored,
    // down to views narrower than a bar: each side keeps its bar's room, the bars show as the
    // content needs, and nothing warns on the way.
    Component {
        id: rectInColumnComponent
        ColumnLayout {
            id: holder
            property alias view: view
            property real contentW
            property real contentH
            ScrollView {
                id: view
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                Rectangle { implicitWidth: holder.contentW; implicitHeight: holder.contentH; color: "tan" }
            }
        }
    }
    Component {
        id: rectInRowComponent
        RowLayout {
            id: holder
            property alias view: view
            property real contentW
            property real contentH
            ScrollView {
                id: view
                Layout.fillWidth: true
                Layout.fillHeight: true
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                Rectangle { implicitWidth: holder.contentW; implicitHeight: holder.contentH; color: "tan" }
            }
        }
    }
    Component {
        id: rectAnchoredComponent
        Item {
            id: holder
            property alias view: view
            property real contentW
            property real contentH
            ScrollView {
                id: view
                anchors.fill: parent
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                Rectangle { implicitWidth: holder.contentW; implicitHeight: holder.contentH; color: "tan" }
            }
        }
    }
    function test_bothAlwaysOnNarrowSettles_data() {
        const cases = []
        const sizings = { column: "rectInColumnComponent", row: "rectInRowComponent", anchors: "rectAnchoredComponent" }
        for (const sizing in sizings) {
            for (const side of [200, 30, 1]) {
                // Content as a share of the side: fits both ways, fits across only, fits down
                // only, and fits neither.
                for (const content of [[0.5, 0.5], [0.5, 4], [4, 0.5], [4, 4]]) {
                    cases.push({ tag: `${sizing}, ${side} px, content ${content[0]} x ${content[1]}`,
                                 component: sizings[sizing], side: side,
                                 contentW: content[0] * side, contentH: content[1] * side })
                }
            }
        }
        return cases
    }
    function test_bothAlwaysOnNarrowSettles(data) {
        const component = data.component === "rectInColumnComponent" ? rectInColumnComponent
                        : data.component === "rectInRowComponent" ? rectInRowComponent : rectAnchoredComponent
        const holder = createTemporaryObject(component, testCase,
                                             { width: data.side, height: data.side,
                                               contentW: data.contentW, contentH: data.contentH })
        verify(holder)
        const view = holder.view
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        tryCompare(view, "width", data.side)
        tryCompare(view, "height", data.side)
        settle(view)
        // Each bar shows exactly while its content does not fit beside the other's room, and
        // only a shown bar takes room.
        const check = () => {
            compare(vBar.visible, data.contentH > view.availableHeight || view.availableHeight === 0)
            compare(hBar.visible, data.contentW > view.availableWidth || view.availableWidth === 0)
            compare(view.rightPadding, vBar.visible ? vBar.width : 0)
            compare(view.bottomPadding, hBar.visible ? hBar.height : 0)
            compare(view.availableWidth, Math.max(0, data.side - view.rightPadding))
            compare(view.availableHeight, Math.max(0, data.side - view.bottomPadding))
            compare(vBar.x, data.side - vBar.width)
            compare(hBar.y, data.side - hBar.height)
        }
        check()
        // Content that fits across keeps the bottom edge also beside the vertical bar's room.
        if (data.side === 200 && data.contentW < data.side && data.contentH > data.side)
            verify(!hBar.visible)
        // Growing and shrinking the content shows and hides the bars with their rooms.
        holder.contentW = 10 * data.side
        holder.contentH = 10 * data.side
        settle(view)
        verify(vBar.visible)
        verify(hBar.visible)
        compare(view.rightPadding, vBar.width)
        compare(view.bottomPadding, hBar.height)
        holder.contentW = data.contentW
        holder.contentH = data.contentH
        settle(view)
        check()
    }

    // Content just narrower than the view but taller: the vertical bar's room makes it too
    // wide, so both bars show, each with its room; and the same the other way round. Both
    // cases settle without a warning.
    function test_bothAlwaysOnOneBarBringsTheOther_data() {
        return [
            { tag: "vertical brings horizontal", contentW: 195, contentH: 800 },
            { tag: "horizontal brings vertical", contentW: 800, contentH: 195 },
        ]
    }
    function test_bothAlwaysOnOneBarBringsTheOther(data) {
        const holder = createTemporaryObject(rectAnchoredComponent, testCase,
                                             { width: 200, height: 200, contentW: 100, contentH: 100 })
        const view = holder.view
        const vBar = view.T.ScrollBar.vertical, hBar = view.T.ScrollBar.horizontal
        settle(view)
        compare(view.rightPadding, 0)
        compare(view.bottomPadding, 0)
        holder.contentW = data.contentW
        holder.contentH = data.contentH
        settle(view)
        verify(vBar.visible)
        verify(hBar.visible)
        compare(view.rightPadding, vBar.width)
        compare(view.bottomPadding, hBar.height)
        holder.contentW = 100
        holder.contentH = 100
        settle(view)
        verify(!vBar.visible)
        verify(!hBar.visible)
        compare(view.rightPadding, 0)
        compare(view.bottomPadding, 0)
    }

    // Content whose height follows its width the other way round (narrower is shorter) shows
    // the bar without its room and hides it with it: the rooms stop flipping after a short
    // burst instead of flipping for ever, and take up again once the view is resized.
    Component {
        id: shrinkingContentComponent
        ScrollView {
            id: view
            property int paddingChanges
            width: 300
            height: 240
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            onRightPaddingChanged: ++paddingChanges
            Rectangle {
                implicitWidth: view.availableWidth
                implicitHeight: Math.round(view.availableWidth * 0.81)
                color: "tan"
            }
        }
    }
    function test_flippingContentStops() {
        const view = createTemporaryObject(shrinkingContentComponent, testCase)
        tryVerify(() => view.paddingChanges > 0)
        // Many event loop passes: the rooms have stopped by now.
        for (let i = 0; i < 20; ++i)
            wait(0)
        const changes = view.paddingChanges
        verify(changes < 80, `${changes} changes`)
        for (let i = 0; i < 20; ++i)
            wait(0)
        compare(view.paddingChanges, changes)
        // A new size starts afresh, with content that now settles.
        view.height = 1000
        settle(view)
        compare(view.rightPadding, 0)
        verify(!view.T.ScrollBar.vertical.visible)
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
        tryVerify(() => view.rightPadding > 0)
        view.T.ScrollBar.vertical = null
        tryCompare(view, "rightPadding", view.horizontalPadding)
        const hBar = view.T.ScrollBar.horizontal
        hBar.active = true
        hBar.active = false
        view.T.ScrollBar.horizontal = null
        tryCompare(view, "bottomPadding", view.verticalPadding)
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
        settle(view)
        compare(room(), plain)
        bar.background = background
        settle(view)
        compare(room(), data.vertical ? bar.width : bar.height)
        verify(room() > 0)
        bar.policy = T.ScrollBar.AsNeeded
        settle(view)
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
