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
    // change is reported as toggled, as a click reports it.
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
        compare(clicked.count, 0)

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
}
