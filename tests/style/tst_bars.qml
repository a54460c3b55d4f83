import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl
import SolvaneTest

// Tool bar, tab bar and tool separator: header and footer roles, the separator line on
// the side away from the window's edge, its room in the paddings, colour sets, sizes.
TestCase {
    id: testCase
    name: "Bars"
    width: 500
    height: 300
    visible: true
    when: windowShown

    readonly property int barHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing

    // Bars held by something of another colour set, in a page's header or footer, or loose.
    Component {
        id: pageScene
        Rectangle {
            property alias page: page
            property alias toolBar: toolBar
            property alias tabBar: tabBar
            width: 400
            height: 200
            color: "#ff00ff"
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Page {
                id: page
                anchors.fill: parent
                ToolBar {
                    id: toolBar
                    ToolButton { text: "Tool" }
                }
                TabBar {
                    id: tabBar
                    TabButton { text: "One" }
                    TabButton { text: "Two" }
                }
            }
        }
    }
    Component {
        id: reference
        Item { Tessaro.Theme.inherit: false }
    }
    function setColor(set) {
        const item = createTemporaryObject(reference, testCase)
        item.Tessaro.Theme.colorSet = set
        return item.Tessaro.Theme.backgroundColor
    }
    function separatorOf(bar) {
        const separator = bar.background.separator
        verify(separator instanceof Tessaro.Separator)
        compare(separator.parent, bar.background)
        return separator
    }
    function near(a, b) {
        const x = Qt.lighter(a, 1), y = Qt.lighter(b, 1)
        return Math.abs(x.r - y.r) < 0.01 && Math.abs(x.g - y.g) < 0.01 && Math.abs(x.b - y.b) < 0.01
    }

    function test_roles_data() {
        return [
            { tag: "tool bar header", bar: "toolBar", role: "header", set: Tessaro.Theme.Header, inherit: false, pad: Tessaro.Units.smallSpacing },
            { tag: "tool bar footer", bar: "toolBar", role: "footer", set: Tessaro.Theme.Window, inherit: false, pad: Tessaro.Units.smallSpacing },
            { tag: "tool bar loose", bar: "toolBar", role: "", set: Tessaro.Theme.Header, inherit: false, pad: Tessaro.Units.smallSpacing },
            { tag: "tab bar header", bar: "tabBar", role: "header", set: Tessaro.Theme.Header, inherit: false, pad: 0 },
            // A footer tab bar asks for Header and inherits: its surroundings' set wins.
            { tag: "tab bar footer", bar: "tabBar", role: "footer", set: Tessaro.Theme.View, inherit: true, pad: 0 },
            { tag: "tab bar loose", bar: "tabBar", role: "", set: Tessaro.Theme.Header, inherit: false, pad: 0 },
        ]
    }
    function test_roles(data) {
        const scene = createTemporaryObject(pageScene, testCase)
        const page = scene.page
        const bar = scene[data.bar]
        if (data.role === "header")
            page.header = bar
        else if (data.role === "footer")
            page.footer = bar
        const footer = data.role === "footer"
        compare(bar.position, footer ? T.ToolBar.Footer : T.ToolBar.Header)
        compare(bar.__isHeader, !footer)
        compare(bar.__isFooter, footer)
        compare(bar.Tessaro.Theme.inherit, data.inherit)
        compare(bar.Tessaro.Theme.colorSet, data.set)
        verify(Qt.colorEqual(bar.background.color, setColor(data.set)), `${bar.background.color}`)

        const separator = separatorOf(bar)
        verify(separator.visible)
        compare(separator.height, 1)
        compare(separator.x, 0)
        compare(separator.width, bar.background.width)
        compare(separator.y, footer ? 0 : bar.background.height - 1)
        compare(bar.topPadding, data.pad + (footer ? 1 : 0))
        compare(bar.bottomPadding, data.pad + (footer ? 0 : 1))
        compare(bar.leftPadding, data.pad)
        compare(bar.rightPadding, data.pad)
        compare(bar.background.implicitHeight, barHeight + 1)

        // The line as drawn, along the edge that faces the page's content.
        if (data.role !== "") {
            waitForRendering(scene)
            const image = grabImage(scene)
            const p = bar.mapToItem(scene, bar.width / 2, footer ? 0 : bar.height - 1)
            const outer = bar.mapToItem(scene, bar.width / 2 + 60, footer ? bar.height - 1 : 0)
            verify(!near(image.pixel(p.x, p.y), bar.background.color), `line ${image.pixel(p.x, p.y)}`)
            if (data.bar === "toolBar")
                verify(near(image.pixel(outer.x, outer.y), bar.background.color), `far edge ${image.pixel(outer.x, outer.y)}`)
        }
    }

    // Switching roles at run time moves the line, the padding and the set, without animation.
    function test_switchRole() {
        const scene = createTemporaryObject(pageScene, testCase)
        const bar = scene.toolBar
        const separator = separatorOf(bar)
        bar.position = T.ToolBar.Footer
        compare(separator.y, 0)
        compare(bar.topPadding, Tessaro.Units.smallSpacing + 1)
        compare(bar.bottomPadding, Tessaro.Units.smallSpacing)
        compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        verify(Qt.colorEqual(bar.background.color, setColor(Tessaro.Theme.Window)))
        bar.position = T.ToolBar.Header
        compare(separator.y, bar.background.height - 1)
        compare(bar.topPadding, Tessaro.Units.smallSpacing)
        compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        verify(Qt.colorEqual(bar.background.color, setColor(Tessaro.Theme.Header)))
    }

    // A scheme switched while the bars are shown recolours fill and line at once, and back.
    readonly property string darkScheme: [
        ["Window", "#2a2d31"], ["Header", "#202226"], ["View", "#1d1f22"]
    ].map(s => "[Colors:" + s[0] + "]\nBackgroundNormal=" + s[1] + "\nForegroundNormal=#e8eaed\n").join("\n")
    function test_schemeSwitch_data() {
        return [
            { tag: "tool bar header", bar: "toolBar", role: "header", set: Tessaro.Theme.Header, dark: "#202226" },
            { tag: "tool bar footer", bar: "toolBar", role: "footer", set: Tessaro.Theme.Window, dark: "#2a2d31" },
            { tag: "tab bar header", bar: "tabBar", role: "header", set: Tessaro.Theme.Header, dark: "#202226" },
            { tag: "tab bar footer", bar: "tabBar", role: "footer", set: Tessaro.Theme.View, dark: "#1d1f22" },
        ]
    }
    function test_schemeSwitch(data) {
        const scene = createTemporaryObject(pageScene, testCase)
        const bar = scene[data.bar]
        scene.page[data.role] = bar
        const footer = data.role === "footer"
        function checkDrawn(expected, what) {
            verify(Qt.colorEqual(bar.background.color, expected), `${what}: ${bar.background.color} != ${expected}`)
            waitForRendering(scene)
            const image = grabImage(scene)
            const line = bar.mapToItem(scene, 2, footer ? 0 : bar.height - 1)
            const fill = bar.mapToItem(scene, bar.width - 2, bar.height / 2)
            const far = bar.mapToItem(scene, bar.width - 2, footer ? bar.height - 1 : 0)
            verify(near(image.pixel(fill.x, fill.y), expected), `${what} fill ${image.pixel(fill.x, fill.y)}`)
            if (data.bar === "toolBar")
                verify(near(image.pixel(far.x, far.y), expected), `${what} far edge ${image.pixel(far.x, far.y)}`)
            const lineColor = image.pixel(line.x, line.y)
            verify(!near(lineColor, expected), `${what} line ${lineColor}`)
            return lineColor
        }
        const light = setColor(data.set)
        const lightLine = checkDrawn(light, "light")
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            const darkLine = checkDrawn(data.dark, "dark")
            verify(!near(darkLine, lightLine), `line kept its light colour ${darkLine}`)
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
        checkDrawn(light, "light again")
    }

    // Given to another bar (and shown again: the bar that let it go hid it), the background
    // takes that bar's colours.
    function test_backgroundMoved() {
        const scene = createTemporaryObject(pageScene, testCase)
        const background = scene.toolBar.background
        scene.toolBar.background = null
        scene.tabBar.Tessaro.Theme.colorSet = Tessaro.Theme.View
        scene.tabBar.background = background
        compare(background.parent, scene.tabBar)
        background.visible = true
        verify(Qt.colorEqual(background.color, setColor(Tessaro.Theme.View)), `${background.color}`)
    }

    // An application writes the backgrounds' members from script or by declaration; they
    // stay as written when the bar is resized, and the line keeps following the width.
    // Declared: bindings onto the background's members, as an application writes them.
    Component {
        id: declaredBars
        Column {
            property alias toolBar: toolBar
            property alias tabBar: tabBar
            ToolBar { id: toolBar; width: 200 }
            TabBar {
                id: tabBar
                width: 200
                TabButton { text: "One" }
            }
            Repeater {
                model: [toolBar, tabBar]
                Item {
                    required property Item modelData
                    Binding { target: modelData.background; property: "color"; value: "#ff0000" }
                    Binding { target: modelData.background; property: "radius"; value: 2 }
                    Binding { target: modelData.background.border; property: "width"; value: 2 }
                    Binding { target: modelData.background.border; property: "color"; value: "#00ff00" }
                    Binding { target: modelData.background; property: "implicitHeight"; value: 50 }
                    Binding { target: modelData.background; property: "opacity"; value: 0.5 }
                }
            }
        }
    }
    function test_writeBackgroundMembers_data() {
        return [
            { tag: "tool bar, script", bar: "toolBar", declared: false },
            { tag: "tab bar, script", bar: "tabBar", declared: false },
            { tag: "tool bar, declared", bar: "toolBar", declared: true },
            { tag: "tab bar, declared", bar: "tabBar", declared: true },
        ]
    }
    function test_writeBackgroundMembers(data) {
        const scene = createTemporaryObject(data.declared ? declaredBars : pageScene, testCase)
        const bar = scene[data.bar]
        const background = bar.background
        if (!data.declared) {
            background.color = "#ff0000"
            background.radius = 2
            background.border.width = 2
            background.border.color = "#00ff00"
            background.implicitHeight = 50
            background.opacity = 0.5
        }
        const separator = separatorOf(bar)
        function check(what) {
            verify(Qt.colorEqual(background.color, "#ff0000"), `${what}: ${background.color}`)
            compare(background.radius, 2, what)
            compare(background.border.width, 2, what)
            verify(Qt.colorEqual(background.border.color, "#00ff00"), what)
            compare(background.implicitHeight, 50, what)
            compare(background.opacity, 0.5, what)
            compare(bar.implicitHeight, Math.max(50, bar.contentHeight + bar.topPadding + bar.bottomPadding), what)
            compare(separator.width, background.width, what)
            compare(separator.y, background.height - separator.height, what)
        }
        check("as written")
        bar.width = 321
        bar.height = 77
        check("resized")
        compare(background.width, 321)
        compare(background.height, 77)

    }

    // The line's own members: hidden, it keeps its room in the padding and leaves the
    // background's height; thicker, both follow it.
    function test_separatorMembers_data() {
        return [ { tag: "tool bar", bar: "toolBar" }, { tag: "tab bar", bar: "tabBar" } ]
    }
    function test_separatorMembers(data) {
        const scene = createTemporaryObject(pageScene, testCase)
        const bar = scene[data.bar]
        const background = bar.background
        const separator = separatorOf(bar)
        separator.visible = false
        compare(bar.bottomPadding, bar.verticalPadding + 1)
        compare(background.implicitHeight, barHeight)
        separator.visible = true
        compare(background.implicitHeight, barHeight + 1)
        separator.height = 3
        compare(bar.bottomPadding, bar.verticalPadding + 3)
        compare(background.implicitHeight, barHeight + 3)
        bar.width = 150
        bar.height = 60
        compare(separator.width, 150)
        compare(separator.y, 57)
    }

    // Spacing an application writes, however odd, lays the tabs out without a complaint,
    // declared or written later, on a bar that takes its implicit width.
    Component {
        id: nanSpacedBar
        TabBar {
            spacing: NaN
            TabButton { text: "One" }
            TabButton { text: "Two" }
        }
    }
    Component {
        id: implicitBar
        TabBar {
            TabButton { text: "One" }
            TabButton { text: "Two" }
        }
    }
    function test_oddTabSpacing_data() {
        return [
            { tag: "NaN", spacing: NaN },
            { tag: "infinite", spacing: Infinity },
            { tag: "minus infinite", spacing: -Infinity },
            { tag: "negative", spacing: -20 },
            { tag: "wide", spacing: 10 },
        ]
    }
    function test_oddTabSpacing(data) {
        const declared = createTemporaryObject(nanSpacedBar, testCase)
        waitForRendering(declared)
        compare(declared.implicitWidth, 0)

        const bar = createTemporaryObject(implicitBar, testCase)
        const natural = bar.itemAt(0).implicitWidth + bar.itemAt(1).implicitWidth
        bar.spacing = data.spacing
        waitForRendering(bar)
        if (isFinite(data.spacing))
            compare(bar.contentItem.spacing, data.spacing)
        verify(isFinite(bar.implicitWidth), `${bar.implicitWidth}`)
        bar.spacing = -1
        waitForRendering(bar)
        verify(isFinite(bar.implicitWidth), `${bar.implicitWidth}`)

        const wide = createTemporaryObject(tabRow, testCase)
        wide.spacing = data.spacing
        wide.currentIndex = 2
        waitForRendering(wide)
        if (isFinite(data.spacing))
            compare(wide.itemAt(1).x, wide.itemAt(0).x + 80 + data.spacing)
    }

    Component { id: emptyToolBar; ToolBar {} }
    Component { id: emptyTabBar; TabBar {} }
    Component { id: plainBackground; Rectangle { implicitHeight: 10 } }
    function test_emptyBars_data() {
        return [
            { tag: "tool bar", component: emptyToolBar, pad: Tessaro.Units.smallSpacing, spacing: Tessaro.Units.smallSpacing },
            { tag: "tab bar", component: emptyTabBar, pad: 0, spacing: -1 },
        ]
    }
    function test_emptyBars(data) {
        const bar = createTemporaryObject(data.component, testCase)
        compare(bar.spacing, data.spacing)
        compare(bar.implicitHeight, Impl.Units.mediumControlHeight + 8 + 1)
        compare(bar.implicitWidth, 2 * data.pad)
        // A background without a separator: no room for one on either side.
        bar.background = createTemporaryObject(plainBackground, testCase)
        compare(bar.topPadding, data.pad)
        compare(bar.bottomPadding, data.pad)
        bar.background = null
        compare(bar.topPadding, data.pad)
        compare(bar.bottomPadding, data.pad)
    }

    // The tab bar's row: a horizontal list of the tabs, one unit of overlap, flickable only
    // when the tabs overflow, never past either end.
    Component {
        id: tabRow
        TabBar {
            width: 300
            Repeater {
                model: 3
                TabButton { required property int index; text: "Tab " + index; width: 80 }
            }
        }
    }
    function test_tabRow() {
        const bar = createTemporaryObject(tabRow, testCase)
        const view = bar.contentItem
        verify(view instanceof ListView)
        compare(view.orientation, ListView.Horizontal)
        compare(view.spacing, -1)
        compare(view.snapMode, ListView.SnapToItem)
        compare(view.boundsBehavior, Flickable.StopAtBounds)
        compare(view.count, 3)
        compare(bar.itemAt(1).x, bar.itemAt(0).x + 79)
        // They fit: nothing moves.
        verify(!view.interactive || view.contentWidth <= view.width)
        mouseDrag(view, 250, 10, -150, 0)
        compare(view.contentX, 0)

        // Eight tabs overflow a 300-wide bar: a drag scrolls, never past the ends.
        for (let i = 3; i < 8; ++i)
            bar.addItem(createTemporaryQmlObject('import QtQuick.Controls; TabButton { width: 80; text: "More" }', testCase))
        compare(view.count, 8)
        tryVerify(() => view.contentWidth > view.width)
        mouseDrag(view, 20, 10, 60, 0)
        tryVerify(() => !view.moving)
        compare(view.contentX, view.originX)
        // A drag that rests before the release does not flick: the view settles with the tab
        // nearest to the start edge on it.
        mousePress(view, 250, 10)
        for (const x of [183, 116, 50])
            mouseMove(view, x, 10)
        const dragged = view.contentX
        verify(dragged > 0)
        mouseRelease(view, 50, 10, Qt.LeftButton, Qt.NoModifier, 200)
        tryVerify(() => !view.moving)
        compare(view.contentX, Math.round(dragged / 79) * 79)
        verify(view.contentX > 0)
        // A flick snaps as well: to a tab at the start edge, or to the end, where the last tab
        // shows whole (how far a flick runs depends on the frame times).
        mouseDrag(view, 250, 10, -200, 0)
        tryVerify(() => !view.moving)
        verify(view.contentX % 79 === 0 || view.contentX === view.contentWidth - view.width,
               "contentX " + view.contentX)
        for (let j = 0; j < 4; ++j)
            mouseDrag(view, 290, 10, -280, 0)
        tryVerify(() => !view.moving)
        compare(view.contentX, view.contentWidth - view.width)
    }

    Component { id: toolSeparator; ToolSeparator {} }
    function test_toolSeparator() {
        const separator = createTemporaryObject(toolSeparator, testCase)
        compare(separator.orientation, Qt.Vertical)
        verify(separator.contentItem instanceof Tessaro.Separator)
        compare(separator.contentItem.defaultHeight, Impl.Units.mediumControlHeight)
        compare(separator.implicitWidth, 1)
        compare(separator.implicitHeight, Impl.Units.mediumControlHeight)
        separator.orientation = Qt.Horizontal
        compare(separator.implicitWidth, Impl.Units.mediumControlHeight)
        compare(separator.implicitHeight, 1)
        separator.padding = 2
        compare(separator.implicitHeight, 5)
        // No focus, no hover: clicking and hovering do nothing.
        compare(separator.focusPolicy, Qt.NoFocus)
        compare(separator.hoverEnabled, false)
        mouseMove(separator, separator.width / 2, separator.height / 2)
        mouseClick(separator)
        verify(!separator.hovered)
        verify(!separator.activeFocus)
    }
}
