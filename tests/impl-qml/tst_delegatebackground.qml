import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "DelegateBackground"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    Component {
        id: delegateComponent
        T.ItemDelegate {
            id: delegate
            width: 200
            height: 40
            hoverEnabled: true
            focusPolicy: Qt.StrongFocus
            background: Impl.DelegateBackground { control: delegate }
        }
    }

    Component {
        id: listComponent
        ListView {
            id: list
            property bool alternate: false
            width: 200
            height: 300
            model: 6
            delegate: T.ItemDelegate {
                id: listDelegate
                width: ListView.view.width
                height: 30
                Tessaro.Theme.useAlternateBackgroundColor: list.alternate
                background: Impl.DelegateBackground { control: listDelegate }
            }
        }
    }

    Component {
        id: tableComponent
        TableView {
            id: table
            property bool alternate: false
            width: 200
            height: 300
            model: 6
            delegate: T.ItemDelegate {
                id: tableDelegate
                implicitWidth: 200
                implicitHeight: 30
                Tessaro.Theme.useAlternateBackgroundColor: table.alternate
                background: Impl.DelegateBackground { control: tableDelegate }
            }
        }
    }

    // A background that declares its own colour set.
    Component {
        id: selectionBackgroundComponent
        T.ItemDelegate {
            id: delegate
            width: 200
            height: 40
            hoverEnabled: true
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            background: Impl.DelegateBackground {
                control: delegate
                Tessaro.Theme.colorSet: Tessaro.Theme.Selection
                Tessaro.Theme.inherit: false
            }
        }
    }
    Component {
        id: setProbe
        Item {
            Tessaro.Theme.inherit: false
        }
    }

    function innerOf(bg) { return bg.children[0] }

    function tryColor(getter, expected, what) {
        tryVerify(() => Qt.colorEqual(getter(), expected), 1000,
                  what + ": " + getter() + " should be " + expected)
    }

    function test_metrics() {
        const delegate = createTemporaryObject(delegateComponent, testCase)
        const bg = delegate.background
        compare(bg.radius, 0)
        compare(bg.border.width, 0)
        compare(bg.horizontalPadding, Tessaro.Units.smallSpacing)
        compare(bg.verticalPadding, Tessaro.Units.smallSpacing)
        compare(bg.cornerRadius, Impl.Units.smallRadius)
        compare(innerOf(bg).radius, Impl.Units.smallRadius)
        compare(innerOf(bg).border.width, 1)
        verify(Qt.colorEqual(bg.hoverColor, Qt.alpha(bg.Tessaro.Theme.hoverColor, 0.3)))
        compare(bg.hoverColor.a, 0.3, "alpha")
    }

    function test_margins_data() {
        return [
            { tag: "5", vertical: 5, horizontal: 4, top: 3, bottom: 2 },
            { tag: "4", vertical: 4, horizontal: 4, top: 2, bottom: 2 },
            { tag: "0", vertical: 0, horizontal: 0, top: 0, bottom: 0 },
            { tag: "7, 6", vertical: 7, horizontal: 6, top: 4, bottom: 3 },
        ]
    }

    function test_margins(data) {
        const delegate = createTemporaryObject(delegateComponent, testCase)
        const bg = delegate.background
        bg.verticalPadding = data.vertical
        bg.horizontalPadding = data.horizontal
        const inner = innerOf(bg)
        compare(inner.x, data.horizontal)
        compare(inner.width, bg.width - 2 * data.horizontal)
        compare(inner.y, data.top)
        compare(bg.height - inner.y - inner.height, data.bottom)
    }

    // look: "plain", "hover" or "highlight".
    function test_states_data() {
        return [
            { tag: "rest", act: [], look: "plain" },
            { tag: "hovered", act: ["hover"], look: "hover" },
            { tag: "highlighted", act: ["highlight"], look: "highlight" },
            { tag: "hovered and highlighted", act: ["hover", "highlight"], look: "highlight" },
            { tag: "pressed", act: ["press"], look: "highlight" },
            { tag: "focus by code", act: ["codeFocus"], look: "hover" },
            { tag: "focus by tab", act: ["tabFocus"], look: "hover" },
            { tag: "focus by mouse, pointer gone", act: ["click", "leave"], look: "plain" },
        ]
    }

    function test_states(data) {
        const delegate = createTemporaryObject(delegateComponent, testCase)
        const bg = delegate.background
        for (const act of data.act) {
            switch (act) {
            case "hover": mouseMove(delegate, 20, 20); tryCompare(delegate, "hovered", true); break
            case "highlight": delegate.highlighted = true; break
            case "press": mousePress(delegate, 20, 20); verify(delegate.down); break
            case "codeFocus": delegate.forceActiveFocus(); compare(delegate.focusReason, Qt.OtherFocusReason); break
            case "tabFocus": delegate.forceActiveFocus(Qt.TabFocusReason); verify(delegate.visualFocus); break
            case "click": mouseClick(delegate, 20, 20); verify(delegate.activeFocus); compare(delegate.focusReason, Qt.MouseFocusReason); break
            case "leave": mouseMove(testCase, 300, 300); tryCompare(delegate, "hovered", false); break
            }
        }
        const theme = bg.Tessaro.Theme
        const inner = innerOf(bg)
        // No fades: the colours are right at once.
        verify(Qt.colorEqual(bg.color, theme.backgroundColor), "row colour " + bg.color)
        switch (data.look) {
        case "plain":
            verify(Qt.colorEqual(inner.color, theme.backgroundColor), "fill " + inner.color)
            verify(Qt.colorEqual(inner.border.color, "transparent"), "border " + inner.border.color)
            break
        case "hover":
            verify(Qt.colorEqual(inner.color, Qt.alpha(theme.hoverColor, 0.3)), "fill " + inner.color)
            compare(inner.color.a, 0.3, "fill alpha")
            verify(Qt.colorEqual(inner.border.color, theme.hoverColor), "border " + inner.border.color)
            break
        case "highlight":
            verify(Qt.colorEqual(inner.color, theme.highlightColor), "fill " + inner.color)
            verify(Qt.colorEqual(inner.border.color, theme.highlightColor), "border " + inner.border.color)
            break
        }
        if (data.act.indexOf("press") >= 0)
            mouseRelease(delegate, 20, 20)
    }

    // The look follows focus as it comes and goes, and a focus reason that changes while the
    // control keeps its focus.
    function test_focusChanges() {
        const delegate = createTemporaryObject(delegateComponent, testCase)
        const bg = delegate.background
        const other = createTemporaryObject(delegateComponent, testCase, { y: 100 })
        verify(!bg.reallyFocus)
        delegate.forceActiveFocus()
        verify(bg.reallyFocus)
        verify(Qt.colorEqual(innerOf(bg).color, bg.hoverColor))
        other.forceActiveFocus()
        verify(!bg.reallyFocus)
        verify(Qt.colorEqual(innerOf(bg).border.color, "transparent"))
        delegate.forceActiveFocus()
        verify(bg.reallyFocus)
        // Focused again by the mouse: no longer counted as visible focus.
        other.forceActiveFocus()
        mouseClick(delegate, 20, 20)
        compare(delegate.focusReason, Qt.MouseFocusReason)
        verify(delegate.activeFocus)
        verify(!bg.reallyFocus)
    }

    function test_alternating_data() {
        return [
            { tag: "list, theme flag on", comp: listComponent, alternatingRows: false, alternate: true, odd: true },
            { tag: "list, theme flag off", comp: listComponent, alternatingRows: false, alternate: false, odd: false },
            { tag: "table, alternating rows", comp: tableComponent, alternatingRows: true, alternate: false, odd: true },
            { tag: "table, theme flag on", comp: tableComponent, alternatingRows: false, alternate: true, odd: true },
            { tag: "table, both off", comp: tableComponent, alternatingRows: false, alternate: false, odd: false },
        ]
    }

    function test_alternating(data) {
        const props = { alternate: data.alternate }
        if (data.comp === tableComponent)
            props.alternatingRows = data.alternatingRows
        const view = createTemporaryObject(data.comp, testCase, props)
        waitForItemPolished(view)
        for (let i = 0; i < 6; ++i) {
            const delegate = data.comp === tableComponent ? view.itemAtCell(0, i) : view.itemAtIndex(i)
            verify(delegate, "row " + i)
            const bg = delegate.background
            const theme = bg.Tessaro.Theme
            const alternate = data.odd && i % 2 !== 0
            compare(bg.useAlternatingColors, alternate, "row " + i)
            verify(Qt.colorEqual(bg.color, alternate ? theme.alternateBackgroundColor : theme.backgroundColor),
                   "row " + i + ": " + bg.color)
            verify(Qt.colorEqual(innerOf(bg).color, bg.color), "inner row " + i)
        }
    }

    function test_outsideAnyView() {
        // No `row` or `index` around: the plain colour, and nothing printed (a warning fails the test).
        const delegate = createTemporaryObject(delegateComponent, testCase)
        delegate.Tessaro.Theme.useAlternateBackgroundColor = true
        const bg = delegate.background
        compare(bg.useAlternatingColors, false)
        verify(Qt.colorEqual(bg.color, bg.Tessaro.Theme.backgroundColor))
    }

    function test_followsColourSet() {
        const delegate = createTemporaryObject(delegateComponent, testCase)
        delegate.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const bg = delegate.background
        compare(bg.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        delegate.highlighted = true
        verify(Qt.colorEqual(innerOf(bg).color, bg.Tessaro.Theme.highlightColor))
    }

    // The colours come from the background's own theme: a colour set given to the background
    // (declared on it, or written from script) wins over the control's.
    function test_ownColourSet_data() {
        return [
            { tag: "inherits the control's", component: delegateComponent, script: false, set: Tessaro.Theme.View },
            { tag: "declared on the background", component: selectionBackgroundComponent, script: false, set: Tessaro.Theme.Selection },
            { tag: "set from script", component: delegateComponent, script: true, set: Tessaro.Theme.Selection },
        ]
    }

    function test_ownColourSet(data) {
        const delegate = createTemporaryObject(data.component, testCase)
        delegate.Tessaro.Theme.inherit = false
        delegate.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const bg = delegate.background
        if (data.script) {
            bg.Tessaro.Theme.inherit = false
            bg.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        }
        const theme = createTemporaryObject(setProbe, testCase).Tessaro.Theme
        theme.colorSet = data.set
        const other = createTemporaryObject(setProbe, testCase).Tessaro.Theme
        other.colorSet = data.set === Tessaro.Theme.View ? Tessaro.Theme.Selection : Tessaro.Theme.View
        // (The highlight colour is the same in every set.)
        for (const role of ["backgroundColor", "hoverColor"])
            verify(!Qt.colorEqual(theme[role], other[role]), "the View and Selection sets differ in " + role)
        const inner = innerOf(bg)

        verify(Qt.colorEqual(bg.color, theme.backgroundColor), "row colour " + bg.color)
        verify(Qt.colorEqual(inner.color, theme.backgroundColor), "fill " + inner.color)
        mouseMove(delegate, 20, 20)
        tryCompare(delegate, "hovered", true)
        verify(Qt.colorEqual(inner.color, Qt.alpha(theme.hoverColor, 0.3)), "hovered fill " + inner.color)
        verify(Qt.colorEqual(inner.border.color, theme.hoverColor), "hovered border " + inner.border.color)
        delegate.highlighted = true
        verify(Qt.colorEqual(inner.color, theme.highlightColor), "highlighted fill " + inner.color)
        verify(Qt.colorEqual(inner.border.color, theme.highlightColor), "highlighted border " + inner.border.color)
    }

    // Whether rows alternate is the control's theme's choice, also where the background has a
    // colour set of its own; the alternate colour is the background's.
    function test_alternatingByControlFlag_data() {
        return [
            { tag: "control on, background off", control: true, background: false, odd: true },
            { tag: "control off, background on", control: false, background: true, odd: false },
        ]
    }

    function test_alternatingByControlFlag(data) {
        const view = createTemporaryObject(listComponent, testCase, { alternate: data.control })
        waitForItemPolished(view)
        const theme = createTemporaryObject(setProbe, testCase).Tessaro.Theme
        theme.colorSet = Tessaro.Theme.Selection
        const control = createTemporaryObject(setProbe, testCase).Tessaro.Theme
        verify(!Qt.colorEqual(theme.alternateBackgroundColor, theme.backgroundColor),
               "the Selection set has an alternate colour of its own")
        verify(!Qt.colorEqual(theme.alternateBackgroundColor, control.alternateBackgroundColor),
               "the Selection set's alternate colour is not the control's")
        for (let i = 0; i < 4; ++i) {
            const bg = view.itemAtIndex(i).background
            bg.Tessaro.Theme.inherit = false
            bg.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
            bg.Tessaro.Theme.useAlternateBackgroundColor = data.background
            const alternate = data.odd && i % 2 !== 0
            compare(bg.useAlternatingColors, alternate, "row " + i)
            verify(Qt.colorEqual(bg.color, alternate ? theme.alternateBackgroundColor : theme.backgroundColor),
                   "row " + i + ": " + bg.color)
        }
    }
}
