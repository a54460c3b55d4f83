import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// TabButton in the style's TabBar: separator lines, insets, highlight lines in header and
// footer, mirrored; and what the bar itself gives its tabs.
TestCase {
    id: testCase
    name: "TabButton"
    width: 500
    height: 300
    visible: true
    when: windowShown

    Component {
        id: barComponent
        TabBar {
            x: 20
            y: 20
            // Three whole-pixel tabs: (331 + 2 overlaps) / 3.
            width: 331
            TabButton { text: "First" }
            TabButton { text: "Second" }
            TabButton { text: "Third" }
        }
    }
    Component {
        id: singleBarComponent
        TabBar {
            x: 20
            y: 20
            width: 200
            TabButton { text: "Only" }
        }
    }
    Component {
        id: looseTabComponent
        TabButton {
            x: 20
            y: 20
            width: 120
            text: "Loose"
        }
    }

    // Colours as drawn: whole 8-bit channels.
    function near(a, b) {
        const x = Qt.lighter(a, 1), y = Qt.lighter(b, 1)
        return Math.abs(x.r - y.r) < 0.006 && Math.abs(x.g - y.g) < 0.006
                && Math.abs(x.b - y.b) < 0.006 && Math.abs(x.a - y.a) < 0.006
    }

    function lines(tab) {
        const bg = tab.background
        const own = Array.from(bg.children).filter(c => c !== bg.leftSeparatorLine && c !== bg.rightSeparatorLine)
        compare(own.length, 2)
        return { left: bg.leftSeparatorLine, right: bg.rightSeparatorLine, thick: own[0], thin: own[1] }
    }

    function settle(tab) {
        const l = lines(tab)
        tryCompare(l.left, "height", tab.checked ? tab.background.height
                                                 : Math.min(tab.background.height, Tessaro.Units.gridUnit))
    }

    function test_barBasics() {
        const bar = createTemporaryObject(barComponent, testCase)
        compare(bar.spacing, -1)
        compare(bar.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        compare(bar.Tessaro.Theme.inherit, false)
        compare(bar.count, 3)
        // Neighbours overlap by one pixel.
        const a = bar.itemAt(0), b = bar.itemAt(1)
        compare(b.x, a.x + a.width - 1)
        compare(a.background.implicitHeight, Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing)
        compare(a.background.implicitWidth, a.background.implicitHeight)
        compare(a.height, a.background.implicitHeight)
        bar.position = T.TabBar.Footer
        compare(bar.Tessaro.Theme.inherit, true)
        compare(bar.topPadding, 1)
        compare(bar.bottomPadding, 0)
        bar.position = T.TabBar.Header
        compare(bar.topPadding, 0)
        compare(bar.bottomPadding, 1)
        compare(bar.implicitHeight, Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing + 1)
    }

    // The bar's fill and separator line: the header set in a header; in a footer, the set
    // of what holds the bar; the disabled look in a disabled bar.
    Component {
        id: barHolder
        Item {
            property alias bar: heldBar
            width: 400
            height: 200
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            TabBar {
                id: heldBar
                width: 331
                TabButton { text: "One" }
                TabButton { text: "Two" }
            }
        }
    }
    Component {
        id: setReference
        Item {
            Tessaro.Theme.inherit: false
        }
    }
    function test_barBackground_data() {
        return [
            { tag: "header", position: T.TabBar.Header, enabled: true, set: Tessaro.Theme.Header },
            { tag: "header disabled", position: T.TabBar.Header, enabled: false, set: Tessaro.Theme.Header },
            { tag: "footer", position: T.TabBar.Footer, enabled: true, set: Tessaro.Theme.View },
            { tag: "footer disabled", position: T.TabBar.Footer, enabled: false, set: Tessaro.Theme.View },
        ]
    }
    function test_barBackground(data) {
        const holder = createTemporaryObject(barHolder, testCase)
        const bar = holder.bar
        bar.position = data.position
        bar.enabled = data.enabled
        const reference = createTemporaryObject(setReference, testCase, { enabled: data.enabled })
        reference.Tessaro.Theme.colorSet = data.set
        const bg = bar.background
        verify(Qt.colorEqual(bg.color, reference.Tessaro.Theme.backgroundColor),
               `${bg.color} != ${reference.Tessaro.Theme.backgroundColor}`)
        // The separator spans the background along its outer edge.
        const separator = Array.from(bg.children).find(c => c instanceof Tessaro.Separator)
        verify(separator)
        compare(separator.x, 0)
        compare(separator.width, bg.width)
        compare(separator.y, data.position === T.TabBar.Header ? bg.height - separator.height : 0)
        bar.width = 200
        compare(separator.width, bg.width)
    }

    function test_metrics() {
        const bar = createTemporaryObject(barComponent, testCase)
        const tab = bar.itemAt(0)
        compare(tab.padding, Tessaro.Units.mediumSpacing)
        compare(tab.spacing, Tessaro.Units.largeSpacing)
        compare(tab.icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(tab.topInset, 0)
        compare(tab.bottomInset, 0)
        compare(tab.indicator, null)
        // Tab buttons have no mnemonic of the style.
        for (let i = 0; i < tab.data.length; ++i)
            verify(!(tab.data[i] instanceof Shortcut))
    }

    // The geometry table, unmirrored and mirrored. Index is the checked tab.
    function test_separatorGeometry_data() {
        return [
            { tag: "unchecked", bar: "three", index: -1, left: false, right: false, mirrored: false },
            { tag: "first of three", bar: "three", index: 0, left: false, right: true, mirrored: false },
            { tag: "middle", bar: "three", index: 1, left: true, right: true, mirrored: false },
            { tag: "last of three", bar: "three", index: 2, left: true, right: false, mirrored: false },
            { tag: "only tab", bar: "single", index: 0, left: false, right: false, mirrored: false },
            { tag: "outside a bar", bar: "none", index: 0, left: true, right: false, mirrored: false },
            { tag: "first of three mirrored", bar: "three", index: 0, left: false, right: true, mirrored: true },
            { tag: "middle mirrored", bar: "three", index: 1, left: true, right: true, mirrored: true },
            { tag: "last of three mirrored", bar: "three", index: 2, left: true, right: false, mirrored: true },
            { tag: "outside a bar mirrored", bar: "none", index: 0, left: true, right: false, mirrored: true },
        ]
    }
    function test_separatorGeometry(data) {
        let tab, others = []
        if (data.bar === "none") {
            tab = createTemporaryObject(looseTabComponent, testCase)
            tab.LayoutMirroring.enabled = data.mirrored
            tab.checkable = true
            tab.checked = true
            compare(tab.T.TabBar.index, -1)
        } else {
            const bar = createTemporaryObject(data.bar === "three" ? barComponent : singleBarComponent, testCase)
            bar.LayoutMirroring.enabled = data.mirrored
            bar.LayoutMirroring.childrenInherit = true
            if (data.index < 0) {
                bar.currentIndex = 0
                tab = bar.itemAt(1)
            } else {
                bar.currentIndex = data.index
                tab = bar.itemAt(data.index)
            }
            for (let i = 0; i < bar.count; ++i)
                if (bar.itemAt(i) !== tab)
                    others.push(bar.itemAt(i))
        }
        compare(tab.mirrored, data.mirrored)
        const l = lines(tab)
        compare(l.left.visible, data.left)
        compare(l.right.visible, data.right)
        compare(l.left.width, 1)
        compare(l.right.width, 1)
        // Mirrored, the line that ends up on a side reserves that side's inset.
        const insetLeft = data.mirrored ? data.right : data.left
        const insetRight = data.mirrored ? data.left : data.right
        compare(tab.leftInset, insetLeft ? 1 : 0)
        compare(tab.rightInset, insetRight ? 1 : 0)
        const bg = tab.background
        compare(bg.x, tab.leftInset)
        compare(bg.width, tab.width - tab.leftInset - tab.rightInset)
        settle(tab)
        // The lines sit in the tab's outermost columns, full height once grown: the line
        // towards the previous tab on the leading side, in the inset that it reserves.
        if (data.left) {
            compare(l.left.mapToItem(tab, 0, 0).x, data.mirrored ? tab.width - 1 : 0)
            compare(l.left.height, bg.height)
        }
        if (data.right)
            compare(l.right.mapToItem(tab, 0, 0).x, data.mirrored ? 0 : tab.width - 1)
        // The highlight lines span the whole tab.
        compare(l.thick.mapToItem(tab, 0, 0).x, 0)
        compare(l.thick.width, tab.width)
        compare(l.thin.width, tab.width)

        if (data.index < 0)
            compare(bg.color, Qt.color("transparent"))
    }

    // Tabs from a repeater, added and removed while the bar lives: the checked tab's lines
    // follow its place and the bar's count as in the geometry table, and unchecked tabs show
    // none, whatever changed while they were unchecked.
    Component {
        id: repeatedBarComponent
        TabBar {
            property alias tabs: tabModel
            x: 20
            y: 20
            width: 460
            Repeater {
                model: ListModel {
                    id: tabModel
                    ListElement { name: "A" }
                    ListElement { name: "B" }
                    ListElement { name: "C" }
                }
                TabButton {
                    required property string name
                    text: name
                }
            }
        }
    }
    function test_separatorsFollowTheBar() {
        const bar = createTemporaryObject(repeatedBarComponent, testCase)
        function expect(what, left, right) {
            for (let i = 0; i < bar.count; ++i) {
                const tab = bar.itemAt(i)
                const l = lines(tab)
                const checked = i === bar.currentIndex
                compare(tab.checked, checked, what + ": tab " + i + " checked")
                compare(l.left.visible, checked && left, what + ": tab " + i + " left line")
                compare(l.right.visible, checked && right, what + ": tab " + i + " right line")
                compare(tab.leftInset, checked && left ? 1 : 0, what + ": tab " + i + " left inset")
                compare(tab.rightInset, checked && right ? 1 : 0, what + ": tab " + i + " right inset")
            }
        }
        compare(bar.count, 3)
        bar.currentIndex = 2
        expect("last of three", true, false)
        bar.tabs.append({name: "D"})
        compare(bar.count, 4)
        compare(bar.currentIndex, 2)
        expect("a tab added after the checked one", true, true)
        bar.tabs.remove(3)
        expect("that tab removed", true, false)
        bar.tabs.insert(0, {name: "Z"})
        compare(bar.currentIndex, 3)
        expect("a tab added before the checked one", true, false)
        bar.tabs.remove(0, 3)
        compare(bar.count, 1)
        compare(bar.currentIndex, 0)
        expect("the only tab", false, false)
        // The bar grows while the tabs that become checked are unchecked.
        bar.tabs.append({name: "E"})
        bar.tabs.append({name: "F"})
        expect("first of three", false, true)
        bar.currentIndex = 2
        expect("last of three, checked after the bar grew", true, false)
        bar.currentIndex = 1
        expect("middle", true, true)
        bar.tabs.remove(0)
        expect("first of two, after the tab before it went", false, true)
    }

    // Pixels of a checked middle tab: separator, fill, separator.
    function test_checkedTabPixels() {
        const bar = createTemporaryObject(barComponent, testCase)
        bar.currentIndex = 1
        const tab = bar.itemAt(1)
        const l = lines(tab)
        settle(tab)
        tryCompare(l.thick, "opacity", 1)
        // The bar's picture: neighbouring tabs overlap this one's outer columns.
        const image = grabImage(bar)
        const origin = tab.mapToItem(bar, 0, 0)
        const y = Math.floor(tab.height / 2)
        function at(x, yy) { return image.pixel(origin.x + x, origin.y + yy) }
        verify(near(at(0, y), l.left.color), `left column ${at(0, y)} != ${l.left.color}`)
        verify(near(at(tab.width - 1, y), l.right.color), `right column ${at(tab.width - 1, y)}`)
        verify(near(at(1, y), tab.background.color), `fill ${at(1, y)} != ${tab.background.color}`)
        verify(Qt.colorEqual(tab.background.color, tab.background.Tessaro.Theme.backgroundColor))
        // The separators are drawn in the Button set's separator colour.
        compare(l.left.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        const theme = l.left.Tessaro.Theme
        verify(Qt.colorEqual(l.left.color, Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)))
        // The highlight line along the top edge, in the focus colour.
        verify(near(at(tab.width / 2, 0), l.thick.color))
        verify(near(at(2, 0), l.thick.color))
        verify(Qt.colorEqual(l.thick.color, l.thick.Tessaro.Theme.focusColor))
    }

    function test_highlightEdge_data() {
        return [
            { tag: "header", position: T.TabBar.Header, top: true },
            { tag: "footer", position: T.TabBar.Footer, top: false },
            { tag: "outside a bar", position: -1, top: true },
        ]
    }
    function test_highlightEdge(data) {
        let tab
        if (data.position < 0) {
            tab = createTemporaryObject(looseTabComponent, testCase)
        } else {
            const bar = createTemporaryObject(barComponent, testCase, { position: data.position })
            tab = bar.itemAt(0)
        }
        compare(tab.__inHeader, data.top)
        const l = lines(tab)
        const h = tab.background.height
        const t = Impl.Units.highlightLineThickness
        compare(l.thick.height, t)
        compare(l.thin.height, 1)
        compare(l.thick.y, data.top ? 0 : h - t)
        compare(l.thin.y, data.top ? 0 : h - 1)
    }

    function test_colorSet() {
        const bar = createTemporaryObject(barComponent, testCase)
        const unchecked = bar.itemAt(1)
        compare(unchecked.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
        compare(unchecked.Tessaro.Theme.inherit, false)
        compare(bar.itemAt(0).Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        // An application's colour set on the bar reaches the unchecked tabs.
        bar.Tessaro.Theme.colorSet = Tessaro.Theme.View
        compare(unchecked.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        bar.currentIndex = 1
        compare(unchecked.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        const loose = createTemporaryObject(looseTabComponent, testCase)
        compare(loose.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        // A hidden background lets the tab inherit.
        loose.background.visible = false
        compare(loose.Tessaro.Theme.inherit, true)
        compare(loose.leftInset, 0)
    }

    // Checking grows the separators from a grid unit to full height; unchecking hides
    // them at once.
    function test_separatorGrowth() {
        const bar = createTemporaryObject(barComponent, testCase)
        const tab = bar.itemAt(1)
        const l = lines(tab)
        const h = tab.background.height
        verify(Tessaro.Units.gridUnit < h, "the tab must be taller than a grid unit")
        compare(l.left.height, Tessaro.Units.gridUnit)
        bar.currentIndex = 1
        verify(l.left.visible)
        verify(l.right.visible)
        verify(l.left.height < h)
        compare(l.right.height, l.left.height)
        tryCompare(l.left, "height", h)
        compare(l.right.height, h)
        bar.currentIndex = 0
        verify(!l.left.visible)
        verify(!l.right.visible)
        compare(tab.leftInset, 0)
        compare(tab.rightInset, 0)
        // Every change of height animates, the shrinking of the hidden lines too.
        compare(l.left.height, h)
        tryCompare(l.left, "height", Tessaro.Units.gridUnit)
        compare(l.right.height, Tessaro.Units.gridUnit)
    }

    // The right line follows the left one's growth even where the left one is hidden.
    function test_firstTabRightLineGrows() {
        const bar = createTemporaryObject(barComponent, testCase)
        bar.currentIndex = 1
        const tab = bar.itemAt(0)
        const l = lines(tab)
        settle(tab)
        bar.currentIndex = 0
        verify(!l.left.visible)
        verify(l.right.visible)
        verify(l.right.height < tab.background.height)
        tryCompare(l.right, "height", tab.background.height)
    }

    function test_stateHighlight_data() {
        return [
            { tag: "hovered", state: "hovered", thick: "separator", thin: false },
            { tag: "pressed", state: "pressed", thick: "focusColor", thin: false },
            { tag: "focused", state: "focused", thick: "alternateBackgroundColor", thin: true },
            { tag: "focused checked", state: "focusedChecked", thick: "alternateBackgroundColor", thin: true },
            { tag: "checked", state: "checked", thick: "focusColor", thin: false },
            { tag: "rest", state: "rest", thick: null, thin: false },
        ]
    }
    function test_stateHighlight(data) {
        const bar = createTemporaryObject(barComponent, testCase)
        const tab = bar.itemAt(1)
        const l = lines(tab)
        switch (data.state) {
        case "hovered":
            tab.hoverEnabled = true
            mouseMove(tab, tab.width / 2, tab.height / 2)
            tryCompare(tab, "hovered", true)
            break
        case "pressed":
            mousePress(tab)
            verify(tab.down)
            break
        case "focused":
            tab.forceActiveFocus(Qt.TabFocusReason)
            break
        case "focusedChecked":
            tab.forceActiveFocus(Qt.TabFocusReason)
            bar.currentIndex = 1
            break
        case "checked":
            bar.currentIndex = 1
            break
        }
        if (data.thick === null) {
            tryCompare(l.thick, "opacity", 0)
        } else {
            tryCompare(l.thick, "opacity", 1)
            const theme = l.thick.Tessaro.Theme
            compare(theme.colorSet, Tessaro.Theme.Button)
            const expected = data.thick === "separator"
                    ? Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
                    : theme[data.thick]
            tryVerify(() => Qt.colorEqual(l.thick.color, expected), 2000, `${l.thick.color} != ${expected}`)
        }
        tryCompare(l.thin, "opacity", data.thin ? 1 : 0)
        // The focus edge is in the button set whatever set the tab itself is in.
        compare(l.thick.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        verify(Qt.colorEqual(l.thin.color, l.thick.Tessaro.Theme.focusColor))
        if (data.state === "pressed")
            mouseRelease(tab)
    }

    // The lines' colours are the button set's in the tab's own colour group: compared with
    // a plain item in the button set beside the bar, enabled or not.
    Component {
        id: buttonSetReference
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
        }
    }
    function test_lineColours_data() {
        return [
            { tag: "enabled", enabled: true },
            { tag: "disabled", enabled: false },
        ]
    }
    function test_lineColours(data) {
        const bar = createTemporaryObject(barComponent, testCase)
        const reference = createTemporaryObject(buttonSetReference, testCase, { enabled: data.enabled })
        const theme = reference.Tessaro.Theme
        bar.currentIndex = 1
        bar.enabled = data.enabled
        // An application's set on the bar must not reach the lines.
        bar.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const tab = bar.itemAt(1)
        const l = lines(tab)
        const separator = Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
        verify(Qt.colorEqual(l.left.color, separator), `${l.left.color} != ${separator}`)
        verify(Qt.colorEqual(l.right.color, separator), `${l.right.color} != ${separator}`)
        verify(Qt.colorEqual(l.thin.color, theme.focusColor), `${l.thin.color} != ${theme.focusColor}`)
        // The unchecked neighbour's hover colour is the same separator colour.
        const other = lines(bar.itemAt(0))
        tryVerify(() => Qt.colorEqual(other.thick.color, separator), 2000, `${other.thick.color} != ${separator}`)
        verify(Qt.colorEqual(lines(bar.itemAt(0)).thin.color, theme.focusColor))
        // The disabled group differs from the enabled one, so the comparison above means something.
        if (!data.enabled) {
            const enabledRef = createTemporaryObject(buttonSetReference, testCase)
            verify(!Qt.colorEqual(enabledRef.Tessaro.Theme.textColor, theme.textColor))
        }
    }

    // A background of the application's own: the insets follow its separator properties
    // when it has them, whether it is given at creation or put in place later.
    Component {
        id: linedBackground
        Rectangle {
            property Rectangle leftSeparatorLine: ownLeft
            property Rectangle rightSeparatorLine: ownRight
            Rectangle { id: ownLeft; width: 3 }
            Rectangle { id: ownRight; width: 2; visible: false }
        }
    }
    Component {
        id: plainBackground
        Rectangle {}
    }
    Component {
        id: linedTabComponent
        TabButton {
            width: 120
            text: "Own"
            background: Rectangle {
                property Rectangle leftSeparatorLine: givenLeft
                property Rectangle rightSeparatorLine: givenRight
                Rectangle { id: givenLeft; width: 3 }
                Rectangle { id: givenRight; width: 2; visible: false }
            }
        }
    }
    function test_applicationBackground_data() {
        return [
            { tag: "at creation", replace: null },
            { tag: "replaced by a lined one", replace: linedBackground },
            { tag: "replaced by a plain one", replace: plainBackground },
        ]
    }
    function test_applicationBackground(data) {
        let tab
        if (data.replace === null) {
            tab = createTemporaryObject(linedTabComponent, testCase)
        } else {
            tab = createTemporaryObject(looseTabComponent, testCase)
            tab.checkable = true
            tab.checked = true
            compare(tab.leftInset, 1)
            tab.background = createTemporaryObject(data.replace, testCase)
        }
        const lined = data.replace !== plainBackground
        compare(tab.__hasLeftSeparator, lined)
        compare(tab.__hasRightSeparator, lined)
        compare(tab.leftInset, lined ? 3 : 0)
        compare(tab.rightInset, 0)
        if (lined) {
            tab.background.rightSeparatorLine.visible = true
            compare(tab.rightInset, 2)
            tab.LayoutMirroring.enabled = true
            compare(tab.leftInset, 2)
            compare(tab.rightInset, 3)
            tab.background.leftSeparatorLine.visible = false
            compare(tab.rightInset, 0)
        }
        tab.background = null
        compare(tab.__hasLeftSeparator, false)
        compare(tab.__hasRightSeparator, false)
        compare(tab.leftInset, 0)
        compare(tab.rightInset, 0)
    }

    // Real input: a click checks the tab and makes it current.
    function test_clickSelects() {
        const bar = createTemporaryObject(barComponent, testCase)
        mouseClick(bar.itemAt(2))
        compare(bar.currentIndex, 2)
        verify(bar.itemAt(2).checked)
        verify(!bar.itemAt(0).checked)
    }

    // The highlight lines fade as animators: a line's own opacity reads its start value
    // until the fade ends. Out of every window nothing fades: the lines take their opacity
    // at once and leave no animation running.
    function cleanup() {
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }
    function test_highlightFadeIsAnAnimator() {
        verify(SolvaneTest.setFrameworkDurations(50, 100000, 200, 400))
        const bar = createTemporaryObject(barComponent, testCase)
        const l = lines(bar.itemAt(1))
        compare(l.thick.opacity, 0)
        bar.currentIndex = 1
        wait(50)
        compare(l.thick.opacity, 0)
        verify(SolvaneTest.runningAnimations(bar) > 0)
    }
    function test_noFadeOutOfWindow() {
        const bar = createTemporaryObject(barComponent, null)
        verify(!bar.Window.window)
        const tab = bar.itemAt(1)
        const l = lines(tab)
        bar.currentIndex = 1
        compare(l.thick.opacity, 1)
        bar.currentIndex = 0
        compare(l.thick.opacity, 0)
        // The colour and height fades are number animations, which end without a window.
        tryVerify(() => SolvaneTest.runningAnimations(bar) === 0)
        // Without a short duration, in a window, the change is immediate as well.
        verify(SolvaneTest.setFrameworkDurations(50, 0, 200, 400))
        const shown = createTemporaryObject(barComponent, testCase)
        const s = lines(shown.itemAt(1))
        shown.currentIndex = 1
        compare(s.thick.opacity, 1)
    }

    // The thick line's colour fades over the long duration, here toward the focus look;
    // without a long duration it changes at once, here back to the checked look.
    function test_colourFades() {
        const bar = createTemporaryObject(barComponent, testCase)
        bar.currentIndex = 1
        const tab = bar.itemAt(1)
        const l = lines(tab)
        const theme = l.thick.Tessaro.Theme
        tryVerify(() => Qt.colorEqual(l.thick.color, theme.focusColor))
        const checkedColor = Qt.color(l.thick.color)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 100000, 400))
        tab.forceActiveFocus(Qt.TabFocusReason)
        verify(tab.visualFocus)
        wait(50)
        verify(!Qt.colorEqual(l.thick.color, theme.alternateBackgroundColor), "jumped to the focus look")
        verify(near(l.thick.color, checkedColor), `moved too fast: ${l.thick.color}`)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 0, 400))
        tab.focus = false
        bar.forceActiveFocus()
        tryVerify(() => Qt.colorEqual(l.thick.color, theme.focusColor))
    }
}
