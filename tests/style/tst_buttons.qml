import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Push buttons: Button, ToolButton, RoundButton, AbstractButton, ButtonGroup, and the
// text-side padding rule shared with the delay, tab and swipe controls.
TestCase {
    id: testCase
    name: "Buttons"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: roundButtonComponent; RoundButton {} }
    Component { id: abstractButtonComponent; AbstractButton {} }
    Component { id: delayButtonComponent; DelayButton {} }
    Component { id: tabButtonComponent; TabButton {} }
    Component { id: swipeDelegateComponent; SwipeDelegate {} }
    Component { id: checkBoxComponent; CheckBox {} }
    Component { id: radioButtonComponent; RadioButton {} }
    Component { id: switchComponent; Switch {} }
    Component { id: menuItemComponent; MenuItem {} }
    Component { id: plainItem; Item { implicitWidth: 30; implicitHeight: 10 } }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: hoverParent
        Control { hoverEnabled: true }
    }

    readonly property real iconLabelSize: Tessaro.Units.iconSizes.sizeForLabels
    property font savedFont

    function init() {
        savedFont = Qt.application.font
    }
    function cleanup() {
        SolvaneTest.setApplicationFont(savedFont)
    }
    // At the runner's 9 pt the medium text padding rounds to the medium spacing; at 11 pt
    // every text padding is wider than its plain padding, so the tables tell them apart.
    function useDistinctPaddingFont() {
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pointSize: 11 }))
    }

    function componentFor(type) {
        return {
            Button: buttonComponent, ToolButton: toolButtonComponent,
            RoundButton: roundButtonComponent, AbstractButton: abstractButtonComponent,
            DelayButton: delayButtonComponent, TabButton: tabButtonComponent,
            SwipeDelegate: swipeDelegateComponent, CheckBox: checkBoxComponent,
            RadioButton: radioButtonComponent, Switch: switchComponent, MenuItem: menuItemComponent
        }[type]
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function findShortcut(control) {
        for (let i = 0; i < control.data.length; ++i) {
            if (control.data[i] instanceof Shortcut)
                return control.data[i]
        }
        return null
    }

    // The style's documents, not Basic's fallbacks, are what the tests load.
    function test_styleDocuments_data() {
        return [
            { tag: "Button", set: Tessaro.Theme.Button },
            { tag: "ToolButton", set: Tessaro.Theme.Button },
            { tag: "RoundButton", set: Tessaro.Theme.Button },
            { tag: "DelayButton", set: Tessaro.Theme.Button },
        ]
    }
    function test_styleDocuments(data) {
        const control = createTemporaryObject(componentFor(data.tag), testCase, { text: "Text" })
        verify(control)
        compare(control.Tessaro.Theme.colorSet, data.set)
        verify(control.background.control === control)
        verify(control.contentItem.control === control)
    }

    // Text-side paddings: display x icon x text. L is the type's text padding, H its
    // horizontal padding.
    function test_textSidePadding_data() {
        const rows = [
            // display, icon, text, left, right
            [T.AbstractButton.TextBesideIcon, true, true, "H", "L"],
            [T.AbstractButton.TextBesideIcon, true, false, "H", "H"],
            [T.AbstractButton.TextBesideIcon, false, true, "L", "L"],
            [T.AbstractButton.TextBesideIcon, false, false, "L", "H"],
            [T.AbstractButton.TextOnly, true, true, "L", "L"],
            [T.AbstractButton.TextOnly, false, true, "L", "L"],
            [T.AbstractButton.TextOnly, true, false, "L", "H"],
            [T.AbstractButton.TextOnly, false, false, "L", "H"],
            [T.AbstractButton.TextUnderIcon, true, true, "L", "L"],
            [T.AbstractButton.TextUnderIcon, false, true, "L", "L"],
            [T.AbstractButton.TextUnderIcon, true, false, "L", "H"],
            [T.AbstractButton.TextUnderIcon, false, false, "L", "H"],
            [T.AbstractButton.IconOnly, true, true, "H", "H"],
            [T.AbstractButton.IconOnly, false, true, "H", "H"],
            [T.AbstractButton.IconOnly, true, false, "H", "H"],
        ]
        const types = [
            { type: "Button", L: "large", H: "largeSpacing" },
            { type: "ToolButton", L: "large", H: "largeSpacing" },
            { type: "DelayButton", L: "medium", H: "mediumSpacing" },
            { type: "TabButton", L: "medium", H: "mediumSpacing" },
            { type: "SwipeDelegate", L: "medium", H: "mediumSpacing" },
        ]
        const names = ["TextBesideIcon", "IconOnly", "TextOnly", "TextUnderIcon"]
        let data = []
        for (const t of types) {
            for (const r of rows) {
                data.push({
                    tag: `${t.type} ${names[r[0]]} icon=${r[1]} text=${r[2]}`,
                    type: t.type, display: r[0], icon: r[1], text: r[2],
                    left: r[3], right: r[4], H: t.H, L: t.L
                })
            }
        }
        return data
    }
    function test_textSidePadding(data) {
        useDistinctPaddingFont()
        // Read after the font change: the metrics follow the font.
        const L = data.L === "large" ? Impl.Units.largeHorizontalPadding : Impl.Units.mediumHorizontalPadding
        const H = Tessaro.Units[data.H]
        // Were the two equal, this table would prove nothing.
        verify(L > H, `text padding ${L} not wider than ${H}`)
        const control = createTemporaryObject(componentFor(data.type), testCase, {
            display: data.display,
            text: data.text ? "Label" : "",
            "icon.name": data.icon ? "document-open" : ""
        })
        verify(control)
        const left = data.left === "L" ? L : H
        const right = data.right === "L" ? L : H
        compare(control.topPadding, H)
        compare(control.bottomPadding, H)
        compare(control.leftPadding, left)
        compare(control.rightPadding, right)

        // Physical sides: mirroring swaps nothing.
        control.LayoutMirroring.enabled = true
        verify(control.mirrored)
        compare(control.leftPadding, left)
        compare(control.rightPadding, right)
    }

    // A content item without the layout's members: L on the left only for the two
    // text-first display modes, never on the right.
    function test_replacedContentPadding_data() {
        let data = []
        for (const type of ["Button", "ToolButton", "DelayButton", "TabButton", "SwipeDelegate"]) {
            for (const d of [T.AbstractButton.TextBesideIcon, T.AbstractButton.IconOnly,
                             T.AbstractButton.TextOnly, T.AbstractButton.TextUnderIcon]) {
                data.push({ tag: `${type} display=${d}`, type: type, display: d,
                            wide: d === T.AbstractButton.TextOnly || d === T.AbstractButton.TextUnderIcon })
            }
        }
        return data
    }
    function test_replacedContentPadding(data) {
        useDistinctPaddingFont()
        verify(Impl.Units.mediumHorizontalPadding > Tessaro.Units.mediumSpacing)
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: "Label", display: data.display })
        const content = createTemporaryObject(plainItem, testCase)
        control.contentItem = content
        const L = data.type === "Button" || data.type === "ToolButton"
                ? Impl.Units.largeHorizontalPadding : Impl.Units.mediumHorizontalPadding
        compare(control.leftPadding, data.wide ? L : control.horizontalPadding)
        compare(control.rightPadding, control.horizontalPadding)
    }

    // The paddings follow changes made after creation, one at a time, through a
    // replaced content item and back. L is the type's text padding, H its horizontal
    // padding (a number: the application's own).
    function test_textSidePaddingFollows_data() {
        let data = []
        for (const type of ["Button", "ToolButton", "DelayButton", "TabButton", "SwipeDelegate"])
            data.push({ tag: type, type: type })
        return data
    }
    function test_textSidePaddingFollows(data) {
        useDistinctPaddingFont()
        const L = data.type === "Button" || data.type === "ToolButton"
                ? Impl.Units.largeHorizontalPadding : Impl.Units.mediumHorizontalPadding
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: "Label", "icon.name": "document-open" })
        verify(control)
        const own = control.contentItem
        const steps = [
            // what changes, left, right
            [() => {}, "H", "L"],
            [() => { control.icon.name = "" }, "L", "L"],
            [() => { control.text = "" }, "L", "H"],
            [() => { control.horizontalPadding = 3 }, "L", 3],
            [() => { control.icon.name = "document-open" }, 3, 3],
            [() => { control.display = T.AbstractButton.TextUnderIcon }, "L", 3],
            [() => { control.text = "Label" }, "L", "L"],
            [() => { control.display = T.AbstractButton.IconOnly }, 3, 3],
            [() => { control.display = T.AbstractButton.TextOnly }, "L", "L"],
            // The application's own content item: the display mode alone widens the left
            // side, the right side stays plain; the sides stay physical when mirrored.
            [() => { control.contentItem = createTemporaryObject(plainItem, testCase) }, "L", 3],
            [() => { control.LayoutMirroring.enabled = true }, "L", 3],
            [() => { control.display = T.AbstractButton.TextBesideIcon }, 3, 3],
            [() => { control.horizontalPadding = 5 }, 5, 5],
            [() => { control.display = T.AbstractButton.TextUnderIcon }, "L", 5],
            // The style's layout again, still mirrored.
            [() => { control.contentItem = own }, "L", "L"],
            [() => { control.display = T.AbstractButton.TextBesideIcon }, 5, "L"],
        ]
        for (let i = 0; i < steps.length; ++i) {
            steps[i][0]()
            const left = steps[i][1] === "L" ? L : steps[i][1] === "H" ? control.horizontalPadding : steps[i][1]
            const right = steps[i][2] === "L" ? L : steps[i][2] === "H" ? control.horizontalPadding : steps[i][2]
            compare(control.leftPadding, left, `step ${i}: left`)
            compare(control.rightPadding, right, `step ${i}: right`)
        }
    }

    // A button (or check box, radio button, switch, menu item) created with a font of its own shows its label in that font from the start,
    // and follows a later change.
    Component { id: referenceText; Text {} }
    function test_ownFontAtCreation_data() {
        return [
            { tag: "Button" }, { tag: "ToolButton" }, { tag: "RoundButton" },
            { tag: "DelayButton" }, { tag: "TabButton" }, { tag: "CheckBox" },
            { tag: "RadioButton" }, { tag: "Switch" }, { tag: "MenuItem" },
        ]
    }
    function test_ownFontAtCreation(data) {
        const control = createTemporaryObject(componentFor(data.tag), testCase,
                                              { text: "Wide text", "font.pixelSize": 23 })
        verify(control)
        const label = Array.from(control.contentItem.children).find(c => c.objectName === "labelItem")
        verify(label)
        compare(label.font.pixelSize, 23)
        const reference = createTemporaryObject(referenceText, testCase, { text: label.text, font: label.font })
        compare(label.implicitWidth, reference.implicitWidth)
        compare(control.contentItem.implicitWidth,
                Math.ceil(label.implicitWidth) + control.contentItem.leftPadding + control.contentItem.rightPadding)
        control.font.pixelSize = 15
        compare(label.font.pixelSize, 15)
        reference.font = label.font
        compare(label.implicitWidth, reference.implicitWidth)
    }

    function test_minimumTextWidth_data() {
        return [
            { tag: "Button one letter", type: "Button", text: "A", display: T.AbstractButton.TextBesideIcon, minimum: true },
            { tag: "Button blanks", type: "Button", text: "  ", display: T.AbstractButton.TextBesideIcon, minimum: true },
            { tag: "Button empty", type: "Button", text: "", display: T.AbstractButton.TextBesideIcon, minimum: false },
            { tag: "Button icon only", type: "Button", text: "A", display: T.AbstractButton.IconOnly, minimum: false },
            { tag: "ToolButton one letter", type: "ToolButton", text: "A", display: T.AbstractButton.TextBesideIcon, minimum: false },
            { tag: "RoundButton one letter", type: "RoundButton", text: "A", display: T.AbstractButton.TextBesideIcon, minimum: false },
            { tag: "DelayButton one letter", type: "DelayButton", text: "A", display: T.AbstractButton.TextBesideIcon, minimum: false },
        ]
    }
    function test_minimumTextWidth(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: data.text, display: data.display })
        const natural = Math.max(control.implicitBackgroundWidth + control.leftInset + control.rightInset,
                                 control.implicitContentWidth + control.leftPadding + control.rightPadding)
        verify(natural < 5 * iconLabelSize, "the content alone must be narrower than the minimum")
        compare(control.implicitWidth, data.minimum ? 5 * iconLabelSize : natural)
        // Never smaller than the background on either axis.
        verify(control.implicitWidth >= Impl.Units.mediumControlHeight)
        verify(control.implicitHeight >= Impl.Units.mediumControlHeight)
    }

    function test_implicitSizeTerms_data() {
        return [
            { tag: "Button", type: "Button" },
            { tag: "ToolButton", type: "ToolButton" },
            { tag: "RoundButton", type: "RoundButton" },
            { tag: "DelayButton", type: "DelayButton" },
            { tag: "AbstractButton", type: "AbstractButton" },
        ]
    }
    function test_implicitSizeTerms(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: "A much longer caption", width: 300 })
        if (data.type === "AbstractButton") {
            compare(control.background, null)
            compare(control.contentItem, null)
            compare(control.implicitWidth, 0)
            control.contentItem = createTemporaryObject(plainItem, testCase)
            compare(control.implicitWidth, 30 + control.leftPadding + control.rightPadding)
            compare(control.implicitHeight, 10 + control.topPadding + control.bottomPadding)
            // No indicator term on either axis.
            control.indicator = createTemporaryObject(plainItem, testCase, { implicitWidth: 300, implicitHeight: 300 })
            compare(control.implicitWidth, 30 + control.leftPadding + control.rightPadding)
            compare(control.implicitHeight, 10 + control.topPadding + control.bottomPadding)
            return
        }
        const contentTerm = control.implicitContentWidth + control.leftPadding + control.rightPadding
        compare(control.implicitWidth, contentTerm)
        compare(control.implicitHeight, Math.max(control.implicitBackgroundHeight,
                                                 control.implicitContentHeight + control.topPadding + control.bottomPadding))
        // A large hidden indicator (the content keeps no room for it) decides the height of
        // every type, and the width only where the type counts it.
        control.indicator = createTemporaryObject(plainItem, testCase,
                                                  { implicitWidth: 400, implicitHeight: 90, visible: false })
        compare(control.implicitHeight, 90 + control.topPadding + control.bottomPadding)
        const countsIndicatorWidth = data.type === "Button" || data.type === "ToolButton"
        compare(control.implicitWidth, countsIndicatorWidth ? 400 + control.leftPadding + control.rightPadding
                                                            : contentTerm)
    }

    function test_metrics_data() {
        return [
            { tag: "Button", type: "Button", padding: Tessaro.Units.largeSpacing, flat: false },
            { tag: "ToolButton", type: "ToolButton", padding: Tessaro.Units.largeSpacing, flat: true },
            { tag: "RoundButton", type: "RoundButton", padding: Tessaro.Units.mediumSpacing, flat: false },
        ]
    }
    function test_metrics(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Text" })
        compare(control.padding, data.padding)
        compare(control.spacing, Tessaro.Units.mediumSpacing)
        compare(control.icon.width, iconLabelSize)
        compare(control.icon.height, iconLabelSize)
        compare(control.flat, data.flat)
        compare(control.contentItem.text, control.Tessaro.MnemonicData.richTextLabel)
        if (data.type === "RoundButton") {
            // Left and right follow the plain padding, the text rule does not apply.
            compare(control.leftPadding, Tessaro.Units.mediumSpacing)
            compare(control.rightPadding, Tessaro.Units.mediumSpacing)
            compare(control.baselineOffset, control.contentItem.y + control.contentItem.baselineOffset)
            control.radius = 7
            compare(control.background.radius, 7)
        }
    }

    // Colour set and inheritance: what a button does to its surroundings' colours.
    function test_colorSet_data() {
        const B = Tessaro.Theme.Button, S = Tessaro.Theme.Selection
        return [
            { tag: "Button rest", type: "Button", props: {}, set: B, inherit: false },
            { tag: "Button flat", type: "Button", props: { flat: true }, set: B, inherit: false },
            { tag: "Button highlighted", type: "Button", props: { highlighted: true }, set: B, inherit: false },
            { tag: "Button down", type: "Button", props: { down: true }, set: B, inherit: false },
            { tag: "Button checked", type: "Button", props: { checkable: true, checked: true }, set: B, inherit: false },
            { tag: "ToolButton rest", type: "ToolButton", props: {}, set: B, inherit: true },
            { tag: "ToolButton down", type: "ToolButton", props: { down: true }, set: B, inherit: false },
            { tag: "ToolButton checked", type: "ToolButton", props: { checkable: true, checked: true }, set: B, inherit: false },
            { tag: "ToolButton not flat", type: "ToolButton", props: { flat: false }, set: B, inherit: false },
            { tag: "RoundButton rest", type: "RoundButton", props: {}, set: B, inherit: false },
            { tag: "RoundButton flat", type: "RoundButton", props: { flat: true }, set: B, inherit: true },
            { tag: "RoundButton flat down", type: "RoundButton", props: { flat: true, down: true }, set: B, inherit: false },
            { tag: "RoundButton flat checked", type: "RoundButton", props: { flat: true, checkable: true, checked: true }, set: B, inherit: false },
            { tag: "RoundButton highlighted", type: "RoundButton", props: { highlighted: true }, set: S, inherit: false },
            { tag: "RoundButton flat highlighted", type: "RoundButton", props: { flat: true, highlighted: true }, set: S, inherit: true },
            { tag: "DelayButton down", type: "DelayButton", props: { down: true }, set: B, inherit: false },
        ]
    }
    function test_colorSet(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, data.props)
        compare(control.Tessaro.Theme.colorSet, data.set)
        compare(control.Tessaro.Theme.inherit, data.inherit)
    }

    function test_hoverRule_data() {
        return [
            { tag: "Button", type: "Button", follows: true },
            { tag: "ToolButton", type: "ToolButton", follows: true },
            { tag: "RoundButton", type: "RoundButton", follows: false },
            { tag: "DelayButton", type: "DelayButton", follows: false },
        ]
    }
    function test_hoverRule(data) {
        // Inside a parent that wants hover, the template's default follows the parent.
        const parentControl = createTemporaryObject(hoverParent, testCase)
        const control = componentFor(data.type).createObject(parentControl)
        compare(control.hoverEnabled, data.follows ? Application.styleHints.useHoverEffects : true)
        verify(Application.styleHints.useHoverEffects !== true, "offscreen has no hover effects by default")
    }

    // The hint read once for all controls still reaches each of them when it changes.
    function test_hoverHintChange_data() {
        return [{ tag: "Button", type: "Button" }, { tag: "ToolButton", type: "ToolButton" }]
    }
    function test_hoverHintChange(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase)
        const wasHinted = Application.styleHints.useHoverEffects
        Application.styleHints.useHoverEffects = !wasHinted
        const following = control.hoverEnabled
        Application.styleHints.useHoverEffects = wasHinted
        compare(following, !wasHinted)
        compare(control.hoverEnabled, wasHinted)
    }

    // Background state colours, through real input where there is input.
    function test_stateColors_data() {
        return [
            { tag: "rest", flat: false, state: "rest", fill: "backgroundColor", border: "separator", shadow: true },
            { tag: "hovered", flat: false, state: "hovered", fill: "backgroundColor", border: "focusColor", shadow: true },
            { tag: "pressed", flat: false, state: "pressed", fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
            { tag: "checked", flat: false, state: "checked", fill: "alternateBackgroundColor", border: "focusColor", shadow: true },
            { tag: "focused", flat: false, state: "focused", fill: "backgroundColor", border: "focusColor", shadow: true },
            { tag: "highlighted", flat: false, state: "highlighted", fill: "backgroundColor", border: "focusColor", shadow: true },
            { tag: "disabled checked", flat: false, state: "disabled", fill: "alternateBackgroundColor", border: "separator", shadow: false },
            { tag: "flat rest", flat: true, state: "rest", visible: false },
            { tag: "flat hovered", flat: true, state: "hovered", fill: "flat", border: "focusColor", shadow: false },
            { tag: "flat pressed", flat: true, state: "pressed", fill: "alternateBackgroundColor", border: "focusColor", shadow: false },
        ]
    }
    function test_stateColors(data) {
        const control = createTemporaryObject(buttonComponent, testCase,
                                              { text: "Colours", flat: data.flat, x: 20, y: 20 })
        const bg = control.background
        const theme = bg.Tessaro.Theme
        switch (data.state) {
        case "hovered":
            control.hoverEnabled = true
            mouseMove(control, control.width / 2, control.height / 2)
            tryCompare(control, "hovered", true)
            break
        case "pressed":
            mousePress(control)
            verify(control.down)
            break
        case "checked":
            control.checkable = true
            mouseClick(control)
            verify(control.checked)
            break
        case "focused":
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            break
        case "highlighted":
            control.highlighted = true
            break
        case "disabled":
            control.checkable = true
            control.checked = true
            control.enabled = false
            break
        }
        if (data.visible === false) {
            verify(!bg.visible)
            return
        }
        verify(bg.visible)
        const fill = data.fill === "flat" ? Qt.rgba(theme.backgroundColor.r, theme.backgroundColor.g,
                                                   theme.backgroundColor.b, 0)
                                          : theme[data.fill]
        // A Button-set separator: 0.3 of the way from the fill to the text colour.
        const border = data.border === "separator"
                ? Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
                : theme[data.border]
        tryVerify(() => Qt.colorEqual(bg.color, fill), 1000, `fill ${bg.color} != ${fill}`)
        tryVerify(() => Qt.colorEqual(bg.border.color, border), 1000, `border ${bg.border.color} != ${border}`)
        const shadowShown = Array.from(bg.children).some(c => c instanceof Impl.SmallBoxShadow && c.visible && c.opacity > 0)
        compare(shadowShown, data.shadow)
        if (data.state === "pressed")
            mouseRelease(control)
    }

    function test_focusRing() {
        const control = createTemporaryObject(buttonComponent, testCase, { text: "Focus", x: 20, y: 20 })
        const ring = Array.from(control.background.children).find(c => c instanceof Impl.FocusRect)
        verify(ring)
        verify(!ring.visible)
        compare(ring.item, null)
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(ring.visible)
        verify(ring.item !== null)
        testCase.forceActiveFocus(Qt.MouseFocusReason)
        verify(!control.visualFocus)
        compare(ring.item, null)
        // Focus by mouse shows no ring.
        control.forceActiveFocus(Qt.MouseFocusReason)
        verify(control.activeFocus)
        verify(!ring.visible)
        compare(ring.item, null)
    }

    // ToolButton's menu arrow: a loader holding an item only while shown.
    function test_menuArrow() {
        const control = createTemporaryObject(toolButtonComponent, testCase, { text: "Menu" })
        const arrow = control.indicator
        verify(arrow)
        compare(control.__showMenuArrow, false)
        compare(control.background.showMenuArrow, false)
        verify(!arrow.visible)
        compare(arrow.item, null)
        compare(control.implicitIndicatorWidth, 0)
        const narrow = control.implicitWidth

        control.background.showMenuArrow = true
        compare(control.__showMenuArrow, true)
        verify(arrow.visible)
        verify(arrow.item !== null)
        compare(arrow.item.source, "arrow-down")
        compare(arrow.implicitWidth, control.icon.width)
        compare(arrow.implicitHeight, control.icon.height)
        verify(control.implicitWidth >= arrow.implicitWidth + control.leftPadding + control.rightPadding)
        // The content keeps clear of the arrow.
        compare(control.implicitWidth, narrow + arrow.width + control.spacing)
        control.width = control.implicitWidth + 40
        waitForPolish(control)
        compare(arrow.x + arrow.width, control.width - control.rightPadding)
        compare(arrow.y + arrow.height / 2, control.height / 2)

        control.__showMenuArrow = false
        compare(control.background.showMenuArrow, false)
        compare(arrow.item, null)
        compare(control.implicitWidth, narrow)
    }

    // The menu arrow stands at the trailing edge of the content area: the left one when the
    // button is mirrored, whether the mirroring is inherited or set on the button alone. The
    // content keeps its room on that side, so neither label nor icon runs under the arrow,
    // at the button's implicit width or wider.
    Component {
        id: mirroredToolButton
        Item {
            property alias button: button
            width: 400
            height: 60
            LayoutMirroring.childrenInherit: true
            ToolButton { id: button; text: "Mirrored tools"; __showMenuArrow: true }
        }
    }
    function test_menuArrowMirrored_data() {
        const rows = []
        for (const mirroring of ["none", "inherited", "own"]) {
            for (const icon of ["", "edit-copy"]) {
                for (const extra of [0, 60]) {
                    rows.push({ tag: `${mirroring} ${icon || "text"} +${extra}`,
                                mirroring: mirroring, icon: icon, extra: extra })
                }
            }
        }
        return rows
    }
    function test_menuArrowMirrored(data) {
        const scene = createTemporaryObject(mirroredToolButton, testCase)
        const control = scene.button
        control.icon.name = data.icon
        if (data.mirroring === "inherited")
            scene.LayoutMirroring.enabled = true
        else if (data.mirroring === "own")
            control.LayoutMirroring.enabled = true
        compare(control.mirrored, data.mirroring !== "none")
        control.width = control.implicitWidth + data.extra
        waitForPolish(control)
        waitForPolish(control.contentItem)
        const arrow = control.indicator
        verify(arrow.item !== null)
        verify(arrow.width > 0)
        if (control.mirrored)
            compare(arrow.x, control.leftPadding)
        else
            compare(arrow.x + arrow.width, control.width - control.rightPadding)
        compare(arrow.y + arrow.height / 2, control.height / 2)

        const content = control.contentItem
        const rects = [["label", content.labelRect]]
        if (data.icon)
            rects.push(["icon", content.iconRect])
        for (const [what, rect] of rects) {
            verify(rect.width > 0, what)
            const left = content.x + rect.x
            const right = left + rect.width
            // A spacing at least between the arrow and the nearest of icon and label.
            if (control.mirrored)
                verify(left >= arrow.x + arrow.width + control.spacing,
                       `${what} at ${left}, arrow ends at ${arrow.x + arrow.width}`)
            else
                verify(right + control.spacing <= arrow.x, `${what} ends at ${right}, arrow at ${arrow.x}`)
        }
        // The room is taken from the width the button asks for, not from the label.
        let label = null
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i] instanceof Text)
                label = content.children[i]
        }
        verify(label)
        verify(!label.truncated)
    }

    function waitForPolish(item) {
        if (typeof isPolishScheduled === "function")
            tryVerify(() => !isPolishScheduled(item))
        else
            wait(0)
    }

    // Mnemonics: label, enabled state, the explicit-marker pattern and activation.
    function test_mnemonicLabel_data() {
        return [
            { tag: "Button", type: "Button", iconOnlyLabel: "" },
            { tag: "ToolButton", type: "ToolButton", iconOnlyLabel: "" },
            { tag: "RoundButton", type: "RoundButton", iconOnlyLabel: "" },
            { tag: "DelayButton", type: "DelayButton", iconOnlyLabel: "" },
        ]
    }
    function test_mnemonicLabel(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Open" })
        const m = control.Tessaro.MnemonicData
        compare(m.label, "Open")
        compare(m.controlType, Tessaro.MnemonicData.ActionElement)
        verify(m.enabled)
        control.display = T.AbstractButton.IconOnly
        compare(m.label, data.iconOnlyLabel)
        control.display = T.AbstractButton.TextOnly
        compare(m.label, "Open")
        control.enabled = false
        verify(!m.enabled)
        verify(!findShortcut(control).enabled)
        control.enabled = true
        verify(m.enabled)
        control.visible = false
        verify(!m.enabled)
        verify(!findShortcut(control).enabled)
        control.visible = true
        verify(m.enabled)
        compare(findShortcut(control).sequence, m.sequence)
    }

    // What an application writes on its own button outlives every change the style follows.
    Component {
        id: ownMnemonicButtons
        Column {
            readonly property list<T.AbstractButton> buttons: [button, toolButton, roundButton, delayButton]
            Button {
                id: button
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
            ToolButton {
                id: toolButton
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
            RoundButton {
                id: roundButton
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
            DelayButton {
                id: delayButton
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
        }
    }
    function test_applicationMnemonicDataWins() {
        const column = createTemporaryObject(ownMnemonicButtons, testCase)
        for (let b = 0; b < column.buttons.length; ++b) {
            const control = column.buttons[b]
            const m = control.Tessaro.MnemonicData
            const changes = [() => { control.text = "&Save" }, () => { control.display = T.AbstractButton.IconOnly },
                             () => { control.display = T.AbstractButton.TextBesideIcon },
                             () => { control.enabled = false }, () => { control.enabled = true },
                             () => { control.visible = false }, () => { control.visible = true }]
            for (let i = -1; i < changes.length; ++i) {
                if (i >= 0)
                    changes[i]()
                const what = control + " after change " + i
                verify(!m.enabled, what)
                compare(m.controlType, Tessaro.MnemonicData.SecondaryControl, what)
                compare(m.label, "Other", what)
            }
        }
    }

    function test_explicitMnemonicPattern_data() {
        return [
            { tag: "ampersand before letter", text: "&Open", enabled: false },
            { tag: "ampersand inside", text: "Sa&ve", enabled: false },
            { tag: "two ampersands then letter", text: "Save &&Close", enabled: false },
            { tag: "escaped ampersand then blank", text: "Tom && Jerry", enabled: false },
            { tag: "ampersand then blank", text: "A & B", enabled: false },
            { tag: "only ampersand last", text: "Save&", enabled: true },
            { tag: "two ampersands last", text: "Save&&", enabled: true },
            { tag: "no ampersand", text: "Save", enabled: true },
            { tag: "empty", text: "", enabled: true },
        ]
    }
    function test_explicitMnemonicPattern(data) {
        for (const type of ["Button", "ToolButton", "RoundButton", "DelayButton"]) {
            const control = createTemporaryObject(componentFor(type), testCase, { text: data.text })
            compare(findShortcut(control).enabled, data.enabled, type)
        }
    }

    // Alt+letter on a real window emits clicked once, and nothing else happens.
    function test_mnemonicActivation_data() {
        return [
            { tag: "Button", type: "Button" },
            { tag: "ToolButton", type: "ToolButton" },
            { tag: "RoundButton", type: "RoundButton" },
            { tag: "DelayButton", type: "DelayButton" },
        ]
    }
    function test_mnemonicActivation(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: "Quit", checkable: true })
        const sequence = String(control.Tessaro.MnemonicData.sequence)
        verify(sequence !== "", "the framework assigned a mnemonic")
        const clicked = spy(control, "clicked")
        const pressed = spy(control, "pressed")
        const toggled = spy(control, "toggled")
        keySequence(sequence)
        compare(clicked.count, 1)
        compare(pressed.count, 0)
        compare(toggled.count, 0)
        verify(!control.checked)
        verify(!control.down)
        if (data.type === "DelayButton")
            compare(control.progress, 0)

        // Disabled or hidden, the same keys do nothing.
        control.enabled = false
        keySequence(sequence)
        control.enabled = true
        control.visible = false
        keySequence(sequence)
        control.visible = true
        compare(clicked.count, 1)
    }

    Component {
        id: actionButton
        Button {
            property int triggered: 0
            action: Action { text: "Reload" }
            Connections {
                target: action
                function onTriggered() { ++triggered }
            }
        }
    }

    // A button that stands for an action triggers it, as a click does.
    function test_mnemonicTriggersAction() {
        const control = createTemporaryObject(actionButton, testCase)
        compare(control.text, "Reload")
        const clicked = spy(control, "clicked")
        const sequence = String(control.Tessaro.MnemonicData.sequence)
        verify(sequence !== "")
        keySequence(sequence)
        compare(control.triggered, 1)
        compare(clicked.count, 1)
        // The same as a mouse click.
        mouseClick(control)
        compare(control.triggered, 2)
        compare(clicked.count, 2)
    }

    // Segmented corners of grouped buttons in a row without spacing.
    Component {
        id: groupRow
        Rectangle {
            property alias row: row
            property alias group: group
            property alias first: a
            property alias middle: b
            property alias last: c
            color: "#ff00ff"
            width: row.width + 20
            height: row.height + 20
            ButtonGroup { id: group }
            Row {
                id: row
                x: 10
                y: 10
                spacing: 0
                Button { id: a; text: "One"; ButtonGroup.group: group }
                Button { id: b; text: "Two"; ButtonGroup.group: group }
                Button { id: c; text: "Three"; ButtonGroup.group: group }
            }
        }
    }

    function test_groupCorners_data() {
        return [{ tag: "spacing 0", spacing: 0 }, { tag: "spacing -1", spacing: -1 }, { tag: "spacing 6", spacing: 6 }]
    }
    function test_groupCorners(data) {
        const fixture = createTemporaryObject(groupRow, testCase)
        fixture.row.spacing = data.spacing
        const buttons = fixture.group.buttons
        compare(buttons.length, 3)
        const r = Impl.Units.smallRadius
        verify(r > 1)
        const segmented = data.spacing <= 0
        for (let i = 0; i < 3; ++i) {
            const bg = buttons[i].background
            const left = segmented && i === buttons.length - 1 ? r : 0
            const right = segmented && i === 0 ? r : 0
            compare(bg.topLeftRadius, left, `button ${i} top left`)
            compare(bg.bottomLeftRadius, left, `button ${i} bottom left`)
            compare(bg.topRightRadius, right, `button ${i} top right`)
            compare(bg.bottomRightRadius, right, `button ${i} bottom right`)
        }

        // What shows: a rounded corner lets the magenta through at its very corner
        // pixel, a square one is covered by the border.
        const image = grabImage(fixture)
        function cornerShowsThrough(item, right, bottom) {
            const p = item.mapToItem(fixture, right ? item.width - 1 : 0, bottom ? item.height - 1 : 0)
            return image.pixel(p.x, p.y) === Qt.color("#ff00ff")
                    || Qt.colorEqual(image.pixel(p.x, p.y), "#ff00ff")
        }
        for (let i = 0; i < 3; ++i) {
            const b = buttons[i]
            const left = segmented && i === buttons.length - 1
            const right = segmented && i === 0
            compare(cornerShowsThrough(b, false, false), left, `button ${i} top-left pixel`)
            compare(cornerShowsThrough(b, true, false), right, `button ${i} top-right pixel`)
        }
    }

    function test_singleButtonGroup() {
        const fixture = createTemporaryObject(groupRow, testCase)
        fixture.middle.ButtonGroup.group = null
        fixture.last.ButtonGroup.group = null
        compare(fixture.group.buttons.length, 1)
        const bg = fixture.first.background
        // The only button of its group is first and last at once.
        compare(bg.topLeftRadius, Impl.Units.smallRadius)
        compare(bg.topRightRadius, Impl.Units.smallRadius)
        // Ungrouped buttons keep their corners.
        compare(fixture.middle.background.topLeftRadius, Impl.Units.smallRadius)
        compare(fixture.middle.background.bottomRightRadius, Impl.Units.smallRadius)
    }

    function test_buttonGroupExclusive() {
        const fixture = createTemporaryObject(groupRow, testCase)
        for (const b of [fixture.first, fixture.middle, fixture.last])
            b.checkable = true
        mouseClick(fixture.first)
        mouseClick(fixture.last)
        verify(!fixture.first.checked)
        verify(fixture.last.checked)
        compare(fixture.group.checkedButton, fixture.last)
    }
}
