import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "CheckIndicator"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    Component {
        id: checkBoxComponent
        T.CheckBox {
            id: box
            property bool mirror: false
            property int size: -1
            LayoutMirroring.enabled: mirror
            LayoutMirroring.childrenInherit: true
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            hoverEnabled: true
            text: "Check"
            contentItem: Item {}
            indicator: Impl.CheckIndicator {
                control: box
                width: box.size < 0 ? implicitWidth : box.size
                height: box.size < 0 ? implicitHeight : box.size
            }
        }
    }

    Component {
        id: bareCheckBoxComponent
        T.CheckBox {
            id: bareBox
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            indicator: Impl.CheckIndicator { control: bareBox }
        }
    }

    Component {
        id: checkDelegateComponent
        T.CheckDelegate {
            id: delegate
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            hoverEnabled: true
            text: "Delegate"
            contentItem: Item {}
            indicator: Impl.CheckIndicator {
                control: delegate
                mirrored: !delegate.mirrored
            }
        }
    }

    // Children in stacking order: shadow, check mark, partial mark, focus ring, reveal cover.
    function shadowOf(ind) { return ind.children[0] }
    function checkmarkOf(ind) { return ind.children[1] }
    // The row of three squares.
    function partialOf(ind) { return ind.children[2] }
    function focusRingOf(ind) { return ind.children[3] }
    function coverOf(ind) { return ind.children[4] }
    function revealAnimationOf(ind) {
        return Array.from(ind.resources).find(o => o instanceof NumberAnimation) || null
    }
    function markShown(mark) {
        return mark.visible
    }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function tryColor(getter, expected, what) {
        tryVerify(() => Qt.colorEqual(getter(), expected), 1000,
                  what + ": " + getter() + " should be " + expected)
    }

    function test_size() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const ind = box.indicator
        compare(ind.implicitHeight, Impl.Units.inlineControlHeight)
        compare(ind.implicitWidth, ind.implicitHeight)
        compare(ind.radius, Impl.Units.smallRadius)
        compare(ind.border.width, Impl.Units.smallBorder)
        compare(box.implicitIndicatorWidth, ind.implicitWidth)
    }

    function test_placement_data() {
        return [
            { tag: "check box, content", comp: checkBoxComponent, mirror: false, where: "left" },
            { tag: "check box, content, mirrored", comp: checkBoxComponent, mirror: true, where: "right" },
            { tag: "check box, no content", comp: bareCheckBoxComponent, mirror: false, where: "centre" },
            { tag: "check box, no content, mirrored", comp: bareCheckBoxComponent, mirror: true, where: "centre" },
            { tag: "check delegate", comp: checkDelegateComponent, mirror: false, where: "right" },
            { tag: "check delegate, mirrored", comp: checkDelegateComponent, mirror: true, where: "left" },
        ]
    }

    function test_placement(data) {
        const control = createTemporaryObject(data.comp, testCase, { mirror: data.mirror })
        const ind = control.indicator
        compare(control.mirrored, data.mirror)
        const w = ind.width
        const expectedX = data.where === "left" ? 10
                        : data.where === "right" ? 200 - w - 14
                        : 10 + (200 - 10 - 14 - w) / 2
        compare(ind.x, expectedX)
        compare(ind.y, 4 + (40 - 4 - 8 - ind.height) / 2)
    }

    function test_marks_data() {
        return [
            { tag: "16", size: 16, symbol: 8, markSize: 12, markPos: 2, squares: [4, 7, 10], squareY: 7, squareW: 2 },
            // An odd size: the centre is taken half a pixel to the right and below.
            { tag: "17", size: 17, symbol: 8, markSize: 12, markPos: 3, squares: [5, 8, 11], squareY: 8, squareW: 2 },
            { tag: "18", size: 18, symbol: 12, markSize: 16, markPos: 1, squares: [3, 8, 13], squareY: 8, squareW: 2 },
            { tag: "24", size: 24, symbol: 16, markSize: 20, markPos: 2, squares: [4, 11, 18], squareY: 11, squareW: 2 },
            { tag: "10", size: 10, symbol: 4, markSize: 8, markPos: 1, squares: [3, 4, 5], squareY: 4, squareW: 2 },
            { tag: "6", size: 6, symbol: 4, markSize: 8, markPos: -1, squares: [1, 2, 3], squareY: 2, squareW: 2 },
        ]
    }

    function test_marks(data) {
        const box = createTemporaryObject(checkBoxComponent, testCase, { size: data.size, tristate: true })
        const ind = box.indicator
        compare(ind.symbolSize, data.symbol)

        // The mark's square is there in every state: the cover is placed on it.
        const square = checkmarkOf(ind)
        compare(square.width, data.markSize)
        compare(square.height, data.markSize)
        compare(square.x, data.markPos)
        compare(square.y, data.markPos)

        box.checkState = Qt.Checked
        const mark = checkmarkOf(ind)
        compare(mark.mapToItem(ind, 0, 0).x, data.markPos)
        compare(mark.mapToItem(ind, 0, 0).y, data.markPos)
        compare(mark.penWidth, 2)
        compare(mark.symbolType, Impl.PaintedSymbol.Checkmark)
        compare(mark.width, data.markSize)
        compare(mark.height, data.markSize)

        box.checkState = Qt.PartiallyChecked
        const partial = partialOf(ind)
        compare(partial.width, data.symbol)
        compare(partial.height, 2)
        for (let i = 0; i < 3; ++i) {
            const square = partial.children[i]
            const p = square.mapToItem(ind, 0, 0)
            compare(p.x, data.squares[i], "square " + i + " x")
            compare(p.y, data.squareY, "square " + i + " y")
            compare(square.width, data.squareW)
            compare(square.height, 2)
        }
    }

    function test_markVisibility_data() {
        return [
            { tag: "unchecked", state: Qt.Unchecked, name: "unchecked", mark: false, partial: false },
            { tag: "partially checked", state: Qt.PartiallyChecked, name: "partiallychecked", mark: false, partial: true },
            { tag: "checked", state: Qt.Checked, name: "checked", mark: true, partial: false },
        ]
    }

    function test_markVisibility(data) {
        const box = createTemporaryObject(checkBoxComponent, testCase, { tristate: true, checkState: data.state })
        const ind = box.indicator
        compare(ind.state, data.name)
        compare(markShown(checkmarkOf(ind)), data.mark)
        compare(markShown(partialOf(ind)), data.partial)
        // Created in its final state: nothing is revealed.
        compare(coverOf(ind).visible, false)
        compare(revealAnimationOf(ind).running, false)
        compare(ind.loaded, true)
    }

    function test_reveal_data() {
        return [
            { tag: "unchecked to checked", from: Qt.Unchecked, to: Qt.Checked },
            { tag: "unchecked to partially checked", from: Qt.Unchecked, to: Qt.PartiallyChecked },
            { tag: "partially checked to checked", from: Qt.PartiallyChecked, to: Qt.Checked },
            { tag: "checked to partially checked", from: Qt.Checked, to: Qt.PartiallyChecked },
        ]
    }

    function test_reveal(data) {
        const box = createTemporaryObject(checkBoxComponent, testCase, { tristate: true, checkState: data.from })
        const ind = box.indicator
        const mark = checkmarkOf(ind)
        compare(coverOf(ind).visible, false)

        SolvaneTest.holdAnimationClock()
        box.checkState = data.to
        const cover = coverOf(ind)
        const anim = revealAnimationOf(ind)
        compare(anim.duration, Tessaro.Units.shortDuration)
        compare(anim.easing.type, Easing.Linear)
        verify(anim.running)
        // The cover sits on the mark's square with its right edge fixed, in the box colour,
        // above the focus ring.
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration / 2)
        verify(cover.visible && cover.width > 0 && cover.width <= mark.width)
        compare(cover.x + cover.width, mark.x + mark.width)
        compare(cover.y, mark.y)
        compare(cover.height, mark.height)
        verify(cover.antialiasing)
        verify(Qt.colorEqual(cover.color, ind.color))
        // Done, it hides.
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration)
        tryCompare(cover, "visible", false)
        compare(cover.width, 0)
        verify(!anim.running)
    }

    function test_revealRestarts() {
        const box = createTemporaryObject(checkBoxComponent, testCase, { tristate: true })
        const ind = box.indicator
        SolvaneTest.holdAnimationClock()
        box.checkState = Qt.PartiallyChecked
        const cover = coverOf(ind)
        const anim = revealAnimationOf(ind)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration / 2)
        verify(cover.width > 0 && cover.width < checkmarkOf(ind).width)
        const shrunk = cover.width
        box.checkState = Qt.Checked
        // Restarted from the full width of the mark's square.
        verify(anim.running)
        verify(cover.width > shrunk || cover.width === checkmarkOf(ind).width,
               "cover " + cover.width + " after " + shrunk)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 32)
        tryCompare(cover, "visible", false)
    }

    function test_uncheckDuringReveal() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const ind = box.indicator
        box.checked = true
        verify(revealAnimationOf(ind).running)
        box.checked = false
        compare(markShown(checkmarkOf(ind)), false)
        compare(markShown(partialOf(ind)), false)
        compare(ind.state, "unchecked")
    }

    function test_noRevealOnMobile() {
        const was = Tessaro.Settings.isMobile
        Tessaro.Settings.isMobile = true
        try {
            const box = createTemporaryObject(checkBoxComponent, testCase)
            const ind = box.indicator
            box.checked = true
            compare(revealAnimationOf(ind).running, false)
            compare(coverOf(ind).visible, false)
            compare(markShown(checkmarkOf(ind)), true)
        } finally {
            Tessaro.Settings.isMobile = was
        }
    }

    function test_noRevealWithoutDurations() {
        const durations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                           Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
        // What the framework derives from an animation-duration factor of 0.
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        try {
            const box = createTemporaryObject(checkBoxComponent, testCase)
            const ind = box.indicator
            let shown = false
            const cover = coverOf(ind)
            const watch = () => { if (cover.visible) shown = true }
            cover.visibleChanged.connect(watch)
            box.checked = true
            wait(50)
            cover.visibleChanged.disconnect(watch)
            compare(cover.visible, false)
            compare(shown, false)
            compare(markShown(checkmarkOf(ind)), true)
            verify(Qt.colorEqual(ind.color, ind.Tessaro.Theme.alternateBackgroundColor))
        } finally {
            SolvaneTest.setFrameworkDurations(durations[0], durations[1], durations[2], durations[3])
        }
    }

    function test_visibleWhileCheckable() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        verify(box.indicator.visible)
        box.checkable = false
        verify(!box.indicator.visible)
    }

    function test_colourSet() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        box.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const ind = box.indicator
        compare(ind.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(ind.Tessaro.Theme.inherit, false)
        tryColor(() => ind.color, ind.Tessaro.Theme.backgroundColor, "fill")
        tryColor(() => ind.border.color, separatorColor(ind.Tessaro.Theme, 0.3), "border")
        box.checkState = Qt.Checked
        tryColor(() => checkmarkOf(ind).color, ind.Tessaro.Theme.textColor, "mark")
        box.tristate = true
        box.checkState = Qt.PartiallyChecked
        for (let i = 0; i < 3; ++i)
            tryColor(() => partialOf(ind).children[i].color, ind.Tessaro.Theme.textColor, "square " + i)
    }

    // fill: "bg" or "alt"; border: "sep" or "focus".
    function test_colours_data() {
        return [
            { tag: "rest", comp: checkBoxComponent, act: "", fill: "bg", border: "sep", shadow: 1 },
            { tag: "hovered", comp: checkBoxComponent, act: "hover", fill: "bg", border: "focus", shadow: 1 },
            { tag: "visual focus", comp: checkBoxComponent, act: "focus", fill: "bg", border: "focus", shadow: 1 },
            { tag: "highlighted delegate", comp: checkDelegateComponent, act: "highlight", fill: "bg", border: "focus", shadow: 1 },
            { tag: "pressed check box", comp: checkBoxComponent, act: "press", fill: "alt", border: "focus", shadow: 0 },
            { tag: "pressed check delegate", comp: checkDelegateComponent, act: "press", fill: "bg", border: "focus", shadow: 0 },
            { tag: "checked", comp: checkBoxComponent, act: "check", fill: "alt", border: "focus", shadow: 1 },
            { tag: "partially checked", comp: checkBoxComponent, act: "partial", fill: "alt", border: "focus", shadow: 1 },
        ]
    }

    function test_colours(data) {
        const control = createTemporaryObject(data.comp, testCase, { tristate: true })
        const ind = control.indicator
        switch (data.act) {
        case "hover": mouseMove(control, control.width / 2, control.height / 2); tryCompare(control, "hovered", true); break
        case "focus": control.forceActiveFocus(Qt.TabFocusReason); verify(control.visualFocus); break
        case "highlight": control.highlighted = true; break
        case "press": mousePress(control); verify(control.down); break
        case "check": control.checkState = Qt.Checked; break
        case "partial": control.checkState = Qt.PartiallyChecked; break
        }
        const theme = ind.Tessaro.Theme
        tryColor(() => ind.color, data.fill === "alt" ? theme.alternateBackgroundColor : theme.backgroundColor, "fill")
        tryColor(() => ind.border.color, data.border === "focus" ? theme.focusColor : separatorColor(theme, 0.3), "border")
        compare(shadowOf(ind).opacity, data.shadow)
        compare(shadowOf(ind).visible, true)
        compare(focusRingOf(ind).visible, data.act === "focus")
        if (data.act === "press")
            mouseRelease(control)
    }

    function test_fadeOnlyWhileHighlighted() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const ind = box.indicator
        const theme = ind.Tessaro.Theme
        box.checked = true
        // Fades in while highlighted...
        verify(!Qt.colorEqual(ind.color, theme.alternateBackgroundColor) || Tessaro.Units.shortDuration === 0)
        tryColor(() => ind.color, theme.alternateBackgroundColor, "checked fill")
        // ...and changes back at once.
        box.checked = false
        verify(Qt.colorEqual(ind.color, theme.backgroundColor))
        verify(Qt.colorEqual(ind.border.color, separatorColor(theme, 0.3)))
    }

    function test_disabled() {
        const box = createTemporaryObject(checkBoxComponent, testCase, { enabled: false })
        compare(shadowOf(box.indicator).visible, false)
        box.enabled = true
        compare(shadowOf(box.indicator).visible, true)
    }

    function test_shadowGeometry() {
        const box = createTemporaryObject(checkBoxComponent, testCase)
        const shadow = shadowOf(box.indicator)
        verify(shadow instanceof Impl.SmallBoxShadow)
        verify(shadow.z < 0, "behind the box")
        compare(shadow.radius, box.indicator.radius)
        compare(shadow.y, 1)
        compare(shadow.height, box.indicator.height)
    }

    function test_menuItemCheckState() {
        const item = createTemporaryObject(menuItemComponent, testCase)
        const ind = item.indicator
        compare(ind.state, "unchecked")
        item.checked = true
        compare(ind.checkState, Qt.Checked)
        compare(markShown(checkmarkOf(ind)), true)
    }

    // A check state outside the three values names no state and shows no mark, with the
    // highlighted fill and border of a state that is not unchecked.
    function test_unknownCheckState() {
        const item = createTemporaryObject(menuItemComponent, testCase)
        const ind = item.indicator
        ind.checkState = 5
        compare(ind.state, "")
        compare(markShown(checkmarkOf(ind)), false)
        compare(markShown(partialOf(ind)), false)
        verify(ind.highlightBackground)
        verify(ind.highlightBorder)
        const theme = ind.Tessaro.Theme
        tryColor(() => ind.color, theme.alternateBackgroundColor, "fill")
        tryColor(() => ind.border.color, theme.focusColor, "border")
        ind.checkState = Qt.Checked
        compare(ind.state, "checked")
        compare(markShown(checkmarkOf(ind)), true)
    }

    Component {
        id: menuItemComponent
        T.MenuItem {
            id: menuItem
            width: 200
            height: 30
            checkable: true
            indicator: Impl.CheckIndicator {
                control: menuItem
                checkState: menuItem.checked ? Qt.Checked : Qt.Unchecked
            }
        }
    }
    Component {
        id: plainButtonComponent
        T.Button {
            id: plainButton
            width: 200
            height: 30
            checkable: true
            checked: true
            indicator: Impl.CheckIndicator { control: plainButton }
        }
    }

    // A button without a check state, checked or not, leaves the box unchecked: no mark
    // shows, and nothing is reported.
    function test_buttonWithoutCheckState() {
        const button = createTemporaryObject(plainButtonComponent, testCase)
        const ind = button.indicator
        compare(ind.checkState, Qt.Unchecked)
        compare(ind.state, "unchecked")
        compare(markShown(checkmarkOf(ind)), false)
        compare(ind.highlightBackground, false)
        const theme = ind.Tessaro.Theme
        tryColor(() => ind.color, theme.backgroundColor, "fill")
    }
}
