import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// CheckBox, RadioButton, Switch: paddings, placement, hover rule and mnemonics.
TestCase {
    id: testCase
    name: "Checkables"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: checkBoxComponent; CheckBox { x: 20; y: 20 } }
    Component { id: radioComponent; RadioButton { x: 20; y: 20 } }
    Component { id: switchComponent; Switch { x: 20; y: 20 } }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: hoverParent
        Control { hoverEnabled: true }
    }
    Component {
        id: radioPair
        Column {
            property alias first: one
            property alias second: two
            RadioButton { id: one; text: "One"; checked: true }
            RadioButton { id: two; text: "Two" }
        }
    }

    Component {
        id: ownMnemonicChecks
        Column {
            readonly property list<T.AbstractButton> controls: [checkBox, radioButton, switchControl]
            CheckBox {
                id: checkBox
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
            RadioButton {
                id: radioButton
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
            Switch {
                id: switchControl
                text: "&Open"
                Tessaro.MnemonicData.enabled: false
                Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.SecondaryControl
                Tessaro.MnemonicData.label: "Other"
            }
        }
    }

    function componentFor(type) {
        return { CheckBox: checkBoxComponent, RadioButton: radioComponent, Switch: switchComponent }[type]
    }
    function indicatorWidthFor(type) {
        return (type === "Switch" ? 2 : 1) * Impl.Units.inlineControlHeight
    }
    function findShortcut(control) {
        for (let i = 0; i < control.data.length; ++i) {
            if (control.data[i] instanceof Shortcut)
                return control.data[i]
        }
        return null
    }
    function types() {
        return [{ tag: "CheckBox", type: "CheckBox" }, { tag: "RadioButton", type: "RadioButton" },
                { tag: "Switch", type: "Switch" }]
    }

    function test_metrics_data() { return types() }
    function test_metrics(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        compare(control.topPadding, Impl.Units.verySmallSpacing)
        compare(control.bottomPadding, Impl.Units.verySmallSpacing)
        compare(control.leftPadding, Tessaro.Units.mediumSpacing)
        compare(control.rightPadding, Tessaro.Units.mediumSpacing)
        compare(control.spacing, Tessaro.Units.mediumSpacing)
        compare(control.icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(control.background, null)
        compare(control.indicator.control, control)
        compare(control.indicator.width, indicatorWidthFor(data.type))
        compare(control.indicator.height, Impl.Units.inlineControlHeight)
        compare(control.contentItem.text, control.Tessaro.MnemonicData.richTextLabel)
        compare(control.contentItem.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        // The label is drawn in the inherited text colour, whatever the state.
        compare(control.Tessaro.Theme.colorSet, testCase.Tessaro.Theme.colorSet)
        control.checked = true
        verify(Qt.colorEqual(control.contentItem.color, control.contentItem.Tessaro.Theme.textColor))
    }

    // Implicit size: paddings + indicator + spacing + label; height from the taller one.
    function test_implicitSize_data() { return types() }
    function test_implicitSize(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        const content = control.contentItem
        const ind = indicatorWidthFor(data.type)
        compare(control.implicitWidth, content.implicitWidth + 2 * Tessaro.Units.mediumSpacing)
        verify(content.implicitWidth > ind + Tessaro.Units.mediumSpacing)
        compare(control.implicitHeight, Math.max(content.implicitHeight, Impl.Units.inlineControlHeight)
                                        + 2 * Impl.Units.verySmallSpacing)

        // Without text and icon the gap after the indicator stays.
        control.text = ""
        compare(control.implicitWidth, ind + Tessaro.Units.mediumSpacing + 2 * Tessaro.Units.mediumSpacing)
    }

    // Indicator at the leading padding edge, label one spacing after it.
    function test_placement_data() {
        let data = []
        for (const t of types())
            for (const mirrored of [false, true])
                data.push({ tag: `${t.type}${mirrored ? " mirrored" : ""}`, type: t.type, mirrored: mirrored })
        return data
    }
    function test_placement(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option", width: 240 })
        control.LayoutMirroring.enabled = data.mirrored
        const ind = control.indicator
        const content = control.contentItem
        if (data.mirrored)
            compare(ind.x, control.width - ind.width - control.rightPadding)
        else
            compare(ind.x, control.leftPadding)
        compare(ind.y, control.topPadding + (control.availableHeight - ind.height) / 2)
        tryVerify(() => content.labelRect.width > 0)
        const label = content.mapToItem(control, content.labelRect.x, 0, content.labelRect.width, 1)
        if (data.mirrored) {
            // Right-aligned, one spacing left of the indicator.
            compare(label.x + label.width, ind.x - control.spacing)
        } else {
            compare(label.x, ind.x + ind.width + control.spacing)
        }
    }

    function test_iconBetweenIndicatorAndLabel_data() { return types() }
    function test_iconBetweenIndicatorAndLabel(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase,
                                              { text: "Option", width: 240, "icon.name": "document-open" })
        const content = control.contentItem
        tryVerify(() => content.hasIcon && content.iconRect.width > 0)
        const ind = control.indicator
        const icon = content.mapToItem(control, content.iconRect.x, content.iconRect.y, content.iconRect.width, content.iconRect.height)
        compare(icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(icon.x, ind.x + ind.width + control.spacing)
        const labelX = content.mapToItem(control, content.labelRect.x, 0).x
        compare(labelX, icon.x + icon.width + control.spacing)
    }

    // Left to its implicit width (in a layout, say), a control settles without a binding
    // loop, mirrored or not; the runner fails on the loop warning.
    function test_implicitWidthSettles_data() { return test_placement_data() }
    function test_implicitWidthSettles(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        control.LayoutMirroring.enabled = data.mirrored
        compare(control.width, control.implicitWidth)
        control.text = "A longer option"
        compare(control.width, control.implicitWidth)
        if (data.mirrored)
            compare(control.indicator.x, control.width - control.indicator.width - control.rightPadding)
        else
            compare(control.indicator.x, control.leftPadding)
    }

    function test_notCheckable() {
        const control = createTemporaryObject(checkBoxComponent, testCase, { text: "Option", checkable: false, width: 240 })
        verify(!control.indicator.visible)
        const content = control.contentItem
        tryVerify(() => content.labelRect.width > 0)
        compare(content.mapToItem(control, content.labelRect.x, 0).x, control.leftPadding)
    }

    // Switch keeps the template's hover default; the others follow the style hint.
    function test_hoverRule_data() { return types() }
    function test_hoverRule(data) {
        const parentControl = createTemporaryObject(hoverParent, testCase)
        const control = componentFor(data.type).createObject(parentControl, { text: "Option" })
        verify(Application.styleHints.useHoverEffects !== true)
        compare(control.hoverEnabled, data.type === "Switch")
    }

    // Real input: clicks and the space key.
    function test_input_data() { return types() }
    function test_input(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        mouseClick(control)
        verify(control.checked)
        testCase.forceActiveFocus()
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus)
        keyClick(Qt.Key_Space)
        compare(control.checked, data.type === "RadioButton")
    }

    function test_focusUnderline_data() { return types() }
    function test_focusUnderline(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        const content = control.contentItem
        // The underline shows, directly or through a loader, only with visual focus.
        const shownUnderline = () => Array.from(content.children)
            .map(c => c instanceof Impl.StandardRectangle ? c : c.item)
            .find(c => c instanceof Impl.StandardRectangle && c.visible)
        verify(!shownUnderline())
        control.forceActiveFocus(Qt.TabFocusReason)
        const underline = shownUnderline()
        verify(underline)
        compare(underline.height, Impl.Units.focusUnderlineThickness)
        compare(underline.width, content.labelRect.width)
    }

    // Mnemonics.
    function test_mnemonicState_data() { return types() }
    function test_mnemonicState(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        const m = control.Tessaro.MnemonicData
        compare(m.label, "Option")
        compare(m.controlType, Tessaro.MnemonicData.ActionElement)
        // No icon-only exception.
        control.display = T.AbstractButton.IconOnly
        compare(m.label, "Option")
        verify(m.enabled)
        control.enabled = false
        verify(!m.enabled)
        verify(!findShortcut(control).enabled)
        control.enabled = true
        control.visible = false
        verify(!m.enabled)
        verify(!findShortcut(control).enabled)
        control.visible = true
        verify(findShortcut(control).enabled)
        for (const t of ["&Option", "Tom && Jerry", "Op&tion"]) {
            control.text = t
            verify(!findShortcut(control).enabled, t)
        }
        for (const t of ["Option&", "Option"]) {
            control.text = t
            verify(findShortcut(control).enabled, t)
        }
    }

    // What the application gives a control's mnemonic data stays, through every change the
    // style follows.
    function test_applicationMnemonicDataWins() {
        const column = createTemporaryObject(ownMnemonicChecks, testCase)
        for (let c = 0; c < column.controls.length; ++c) {
            const control = column.controls[c]
            const m = control.Tessaro.MnemonicData
            const changes = [() => { control.text = "Save" }, () => { control.display = T.AbstractButton.IconOnly },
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

    // Alt+letter toggles the check box and the switch, and checks a radio button; each
    // change is reported as toggled, and each press as clicked, as a click reports them.
    function test_mnemonicActivation_data() { return types() }
    function test_mnemonicActivation(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Option" })
        const sequence = String(control.Tessaro.MnemonicData.sequence)
        verify(sequence !== "")
        const toggled = createTemporaryObject(spyComponent, testCase, { target: control, signalName: "toggled" })
        const clicked = createTemporaryObject(spyComponent, testCase, { target: control, signalName: "clicked" })
        keySequence(sequence)
        verify(control.checked)
        compare(toggled.count, 1)
        keySequence(sequence)
        compare(control.checked, data.type === "RadioButton")
        compare(toggled.count, data.type === "RadioButton" ? 1 : 2)
        compare(clicked.count, 2)

        // Disabled or hidden, the keys that were assigned do nothing.
        const before = control.checked
        control.enabled = false
        keySequence(sequence)
        control.enabled = true
        control.visible = false
        keySequence(sequence)
        control.visible = true
        compare(control.checked, before)
    }

    function test_radioMnemonicExclusive() {
        const pair = createTemporaryObject(radioPair, testCase)
        const sequence = String(pair.second.Tessaro.MnemonicData.sequence)
        verify(sequence !== "")
        keySequence(sequence)
        verify(pair.second.checked)
        verify(!pair.first.checked)
    }

    function test_tristateMnemonic() {
        const control = createTemporaryObject(checkBoxComponent, testCase, { text: "Option", tristate: true })
        control.checkState = Qt.PartiallyChecked
        keySequence(String(control.Tessaro.MnemonicData.sequence))
        compare(control.checkState, Qt.Checked)
    }

    // A control of the type, with a radio button beside it and in its group, counting what
    // each reports; `other` starts checked so that a radio button's check shows there.
    function checkableRow(data, text: string, y: real) {
        const props = data.props || ""
        const button = data.type + " { id: control\n"
            + (data.action ? "    action: Action { checkable: true; text: \"" + text + "\"; onTriggered: ++holder.triggers }\n"
                           : "    text: \"" + text + "\"\n")
            + (data.grouped ? "    ButtonGroup.group: group\n" : "")
            + "    " + props + "\n"
            + "    onClicked: ++holder.clicks\n    onToggled: ++holder.toggles\n  }\n"
        return createTemporaryQmlObject("import QtQuick\nimport QtQuick.Controls\n"
            + "Column { id: holder; y: " + y + "\n"
            + "  property int clicks: 0\n  property int toggles: 0\n  property int triggers: 0\n  property int groupClicks: 0\n"
            + "  property alias control: control\n  property alias other: other\n"
            + "  ButtonGroup { id: group; onClicked: ++holder.groupClicks }\n"
            + "  " + button
            + "  RadioButton { id: other; text: \"Other\"; checked: " + !props.includes("checked: true")
            + (data.grouped ? "; ButtonGroup.group: group" : "") + " }\n}", testCase)
    }

    // Alt with the letter shown does what a click does, whether the application wrote the
    // letter or the manager chose it: the state a click gives, clicked once a press, toggled
    // once a change (a checked radio button stays checked; Qt's tristate check box reports
    // its steps by clicked alone), a group's clicked and an action's trigger. Each press is
    // matched by a mouse click on a twin.
    function test_mnemonicDoesWhatAClickDoes_data() {
        const rows = [
            { type: "CheckBox", checked: [true, false], toggles: [1, 2] },
            { type: "Switch", checked: [true, false], toggles: [1, 2] },
            { type: "RadioButton", checked: [true, true], toggles: [1, 1] },
            { name: "RadioButton in a group", type: "RadioButton", grouped: true, checked: [true, true], toggles: [1, 1] },
            { name: "checked RadioButton in a group", type: "RadioButton", grouped: true, props: "checked: true",
              checked: [true, true], toggles: [0, 0] },
            { name: "tristate CheckBox", type: "CheckBox", props: "tristate: true; checkState: Qt.PartiallyChecked",
              checked: [true, false], toggles: [0, 0] },
            { name: "CheckBox with an action", type: "CheckBox", action: true, checked: [true, false], toggles: [1, 2] },
            { name: "Switch with an action", type: "Switch", action: true, checked: [true, false], toggles: [1, 2] },
            { name: "RadioButton with an action", type: "RadioButton", action: true, grouped: true,
              checked: [true, true], toggles: [1, 1] },
        ]
        const data = []
        for (const row of rows) {
            for (const written of [true, false]) {
                data.push(Object.assign({ tag: (row.name || row.type) + (written ? ", written" : ", chosen"),
                                          written: written }, row))
            }
        }
        return data
    }
    function test_mnemonicDoesWhatAClickDoes(data) {
        const holder = checkableRow(data, data.written ? "Clear cache on e&xit" : "Wrap lines", 0)
        const twin = checkableRow(data, "Twin", 150)
        const control = holder.control
        const sequence = String(control.Tessaro.MnemonicData.sequence)
        if (data.written)
            compare(sequence, "Alt+X")
        verify(sequence !== "")
        verify(control.Tessaro.MnemonicData.richTextLabel.includes("<u>"))
        for (let press = 0; press < 2; ++press) {
            keySequence(sequence)
            mouseClick(twin.control)
            const what = "press " + (press + 1)
            compare(control.checked, data.checked[press], what)
            compare(holder.clicks, press + 1, what)
            compare(holder.toggles, data.toggles[press], what)
            compare(holder.groupClicks, data.grouped ? press + 1 : 0, what)
            compare(holder.triggers, data.action ? press + 1 : 0, what)
            if (data.action)
                compare(control.action.checked, control.checked, what)
            if (data.type === "RadioButton")
                verify(!holder.other.checked, what)
            for (const count of ["clicks", "toggles", "groupClicks", "triggers"])
                compare(holder[count], twin[count], what + ": " + count + " as a click")
            compare(control.checked, twin.control.checked, what + ": as a click")
            compare(holder.other.checked, twin.other.checked, what + ": as a click")
            if (data.type === "CheckBox")
                compare(control.checkState, twin.control.checkState, what + ": as a click")
        }

        // Disabled or hidden, the key does nothing.
        control.enabled = false
        keySequence(sequence)
        control.enabled = true
        control.visible = false
        keySequence(sequence)
        control.visible = true
        compare(control.checked, data.checked[1])
        compare(holder.clicks, 2)
        compare(holder.toggles, data.toggles[1])
        compare(holder.triggers, data.action ? 2 : 0)
    }
}
