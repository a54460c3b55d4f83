import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Control, Container, Pane, Page and Frame: implicit sizes, paddings, the colour set of
// their surroundings and the frame's line.
TestCase {
    id: testCase
    name: "Containers"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: block
        Item {}
    }

    Component { id: controlComponent; Control {} }
    Component { id: containerComponent; Container {} }
    Component { id: paneComponent; Pane {} }
    Component { id: pageComponent; Page {} }
    Component { id: frameComponent; Frame {} }

    function makeBlock(w, h) {
        return createTemporaryObject(block, testCase, { implicitWidth: w, implicitHeight: h })
    }

    function test_empty_data() {
        const pad = Impl.Units.veryLargeSpacing
        return [
            { tag: "Control", component: controlComponent, width: 0, height: 0, padding: 0 },
            { tag: "Container", component: containerComponent, width: 0, height: 0, padding: 0 },
            { tag: "Pane", component: paneComponent, width: 2 * pad, height: 2 * pad, padding: pad },
            { tag: "Page", component: pageComponent, width: 0, height: 0, padding: 0 },
            { tag: "Frame", component: frameComponent, width: 2 * pad + 2, height: 2 * pad + 2, padding: pad + 1 },
        ]
    }
    // Nothing inside: the paddings alone; no background gives a size of its own.
    function test_empty(data) {
        const control = createTemporaryObject(data.component, testCase)
        verify(control)
        compare(control.padding, data.padding)
        compare(control.leftPadding, data.padding)
        compare(control.topPadding, data.padding)
        compare(control.implicitWidth, data.width)
        compare(control.implicitHeight, data.height)
        if (control.background) {
            compare(control.background.implicitWidth, 0)
            compare(control.background.implicitHeight, 0)
        }
    }

    function test_contentSize_data() {
        return [
            { tag: "Pane 100x50", component: paneComponent, w: 100, h: 50, width: 124, height: 74 },
            { tag: "Pane 100.5x50.5", component: paneComponent, w: 100.5, h: 50.5, width: 124.5, height: 74.5 },
            { tag: "Frame 100.2x50", component: frameComponent, w: 100.2, h: 50, width: 127, height: 76 },
            { tag: "Frame 100x49.01", component: frameComponent, w: 100, h: 49.01, width: 126, height: 76 },
            { tag: "Page 100x50", component: pageComponent, w: 100, h: 50, width: 100, height: 50 },
            { tag: "Container 30x20", component: containerComponent, w: 30, h: 20, width: 0, height: 0 },
        ]
    }
    // A single child gives the content size, plus the paddings (the frame rounds it up).
    function test_contentSize(data) {
        const control = createTemporaryObject(data.component, testCase)
        const child = makeBlock(data.w, data.h)
        if (data.tag.startsWith("Container")) {
            // The container's content size is its own to set: the template does not guess it.
            control.addItem(child)
            compare(control.implicitWidth, 0)
            control.contentWidth = 30.5
            control.contentHeight = 20
            compare(control.implicitWidth, 30.5)
            compare(control.implicitHeight, 20)
            return
        }
        child.parent = control.contentItem
        compare(control.implicitWidth, data.width)
        compare(control.implicitHeight, data.height)
    }

    function test_controlContent() {
        const control = createTemporaryObject(controlComponent, testCase, { padding: 3 })
        control.contentItem = makeBlock(40, 20)
        compare(control.implicitWidth, 46)
        compare(control.implicitHeight, 26)
        // The background with its insets wins where it is larger.
        control.background = makeBlock(30, 40)
        control.topInset = 2
        compare(control.implicitWidth, 46)
        compare(control.implicitHeight, 42)
    }

    function test_insetsAgainstContent() {
        const pane = createTemporaryObject(paneComponent, testCase)
        makeBlock(20, 20).parent = pane.contentItem
        compare(pane.implicitWidth, 44)
        pane.leftInset = 30
        pane.rightInset = 30
        // The background has no implicit size: only the insets count on its side.
        compare(pane.implicitWidth, 60)
    }

    Component {
        id: pageBars
        Page {
            property alias headerBlock: headerBlock
            property alias footerBlock: footerBlock
            header: Item { id: headerBlock; implicitWidth: 60; implicitHeight: 40 }
            footer: Item { id: footerBlock; implicitWidth: 80; implicitHeight: 30 }
            Item { implicitWidth: 100; implicitHeight: 50 }
        }
    }
    function test_pageBars_data() {
        return [
            { tag: "header 40, spacing 6", header: 40, footer: 0, spacing: 6, height: 50 + 46 },
            { tag: "header and footer, spacing 6", header: 40, footer: 30, spacing: 6, height: 50 + 82 },
            { tag: "header 0 adds no spacing", header: 0, footer: 30, spacing: 6, height: 50 + 36 },
            { tag: "no bars, spacing 6", header: 0, footer: 0, spacing: 6, height: 50 },
            { tag: "spacing 0", header: 40, footer: 30, spacing: 0, height: 50 + 70 },
        ]
    }
    function test_pageBars(data) {
        const page = createTemporaryObject(pageBars, testCase)
        page.headerBlock.implicitHeight = data.header
        page.footerBlock.implicitHeight = data.footer
        page.spacing = data.spacing
        compare(page.padding, 0)
        compare(page.implicitHeight, data.height)
        compare(page.implicitWidth, 100)
        // A wider header or footer, on its own, sets the width (no paddings around it).
        page.padding = 5
        page.headerBlock.implicitWidth = 140
        compare(page.implicitWidth, 140)
        page.footerBlock.implicitWidth = 150
        compare(page.implicitWidth, 150)
    }

    // Bars set and removed while the page runs: its implicit size follows each change.
    Component {
        id: barlessPage
        Page {
            spacing: 6
            Item { implicitWidth: 100; implicitHeight: 50 }
        }
    }
    function test_pageBarsAtRunTime_data() {
        return [
            { tag: "header", bar: "header" },
            { tag: "footer", bar: "footer" },
        ]
    }
    function test_pageBarsAtRunTime(data) {
        const page = createTemporaryObject(barlessPage, testCase)
        compare(page.implicitWidth, 100)
        compare(page.implicitHeight, 50)
        const wide = makeBlock(160, 40)
        page[data.bar] = wide
        compare(page.implicitWidth, 160)
        compare(page.implicitHeight, 50 + 40 + 6)
        // Another bar in its place.
        const narrow = makeBlock(70, 20)
        page[data.bar] = narrow
        compare(page.implicitWidth, 100)
        compare(page.implicitHeight, 50 + 20 + 6)
        // And none.
        page[data.bar] = null
        compare(page.implicitWidth, 100)
        compare(page.implicitHeight, 50)
        // A bar's own size still counts while it is set.
        page[data.bar] = narrow
        narrow.implicitHeight = 30
        compare(page.implicitHeight, 50 + 30 + 6)
    }

    // The backgrounds take the colour set of what holds them, at once.
    Component {
        id: holder
        Item {
            property alias pane: pane
            property alias page: page
            property alias frame: frame
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Pane { id: pane }
            Page { id: page }
            Frame { id: frame }
        }
    }
    Component {
        id: reference
        Item { Tessaro.Theme.inherit: false }
    }
    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), `${what}: ${actual} != ${expected}`)
    }
    function test_backgroundFollowsSurroundings() {
        const scene = createTemporaryObject(holder, testCase)
        const view = createTemporaryObject(reference, testCase)
        view.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const button = createTemporaryObject(reference, testCase)
        button.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        verify(!Qt.colorEqual(view.Tessaro.Theme.backgroundColor, button.Tessaro.Theme.backgroundColor))
        for (const control of [scene.pane, scene.page, scene.frame]) {
            compare(control.background.radius, control === scene.frame ? Impl.Units.smallRadius : 0)
            compare(control.background.border.width, control === scene.frame ? 1 : 0)
            sameColor(control.background.color, view.Tessaro.Theme.backgroundColor, "View set")
        }
        scene.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        for (const control of [scene.pane, scene.page, scene.frame])
            sameColor(control.background.color, button.Tessaro.Theme.backgroundColor, "Button set")
    }

    // The frame as drawn: fill, a one-pixel line in the separator colour, rounded corners.
    Component {
        id: frameScene
        Rectangle {
            property alias frame: frame
            width: 120
            height: 80
            color: "#ff00ff"
            Frame {
                id: frame
                anchors.fill: parent
                Tessaro.Theme.colorSet: Tessaro.Theme.View
                Tessaro.Theme.inherit: false
            }
        }
    }
    function near(a, b) {
        const x = Qt.lighter(a, 1), y = Qt.lighter(b, 1)
        return Math.abs(x.r - y.r) < 0.01 && Math.abs(x.g - y.g) < 0.01 && Math.abs(x.b - y.b) < 0.01
    }
    function test_framePixels() {
        const scene = createTemporaryObject(frameScene, testCase)
        const frame = scene.frame
        const theme = frame.Tessaro.Theme
        const bg = theme.backgroundColor
        const fg = theme.textColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        const line = Tessaro.ColorUtils.linearInterpolation(bg, fg, light ? 0.2 : 0.1)
        sameColor(frame.background.border.color, line, "border colour")
        waitForRendering(scene)
        const image = grabImage(scene)
        verify(near(image.pixel(60, 0), line), `top edge ${image.pixel(60, 0)}`)
        verify(near(image.pixel(0, 40), line), `left edge ${image.pixel(0, 40)}`)
        verify(near(image.pixel(119, 40), line), `right edge ${image.pixel(119, 40)}`)
        verify(near(image.pixel(1, 40), bg), `inside the line ${image.pixel(1, 40)}`)
        verify(near(image.pixel(60, 40), bg), `fill ${image.pixel(60, 40)}`)
        // The corner is cut: what lies behind shows there.
        verify(near(image.pixel(0, 0), "#ff00ff"), `corner ${image.pixel(0, 0)}`)
    }
}
