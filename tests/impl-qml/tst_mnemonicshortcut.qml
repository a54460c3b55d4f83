import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Impl.MnemonicShortcut: the activation a control chooses over the one its type implies.
TestCase {
    id: testCase
    name: "MnemonicShortcut"
    visible: true
    when: windowShown

    Component {
        id: checkableButton
        T.Button {
            id: control
            property alias shortcut: shortcut
            property int clicks: 0
            property int toggles: 0
            checkable: true
            text: "Item"
            onClicked: ++clicks
            onToggled: ++toggles
            Impl.MnemonicShortcut {
                id: shortcut
                control: control
            }
        }
    }

    function test_activation_data() {
        return [
            { tag: "by type", activation: Impl.MnemonicShortcut.Automatic, checked: false, clicks: 1, toggles: 0 },
            { tag: "click", activation: Impl.MnemonicShortcut.Click, checked: false, clicks: 1, toggles: 0 },
            { tag: "toggle", activation: Impl.MnemonicShortcut.Toggle, checked: true, clicks: 0, toggles: 1 },
            { tag: "check", activation: Impl.MnemonicShortcut.Check, checked: true, clicks: 0, toggles: 1 },
        ]
    }
    function test_activation(data) {
        const control = createTemporaryObject(checkableButton, testCase)
        control.shortcut.activation = data.activation
        control.shortcut.activated()
        compare(control.checked, data.checked)
        compare(control.clicks, data.clicks)
        compare(control.toggles, data.toggles)

        // A second activation: Toggle unchecks, Check leaves a checked control alone.
        control.shortcut.activated()
        compare(control.checked, data.activation === Impl.MnemonicShortcut.Check)
        compare(control.toggles, data.toggles * (data.activation === Impl.MnemonicShortcut.Toggle ? 2 : 1))
    }

    Component {
        id: plainButton
        T.Button {
            text: "Item"
        }
    }
    Component {
        id: looseShortcut
        Impl.MnemonicShortcut {}
    }

    // A shortcut that is not the control's child follows whichever control it is given, lets
    // go of the one it had, and is left disabled, not dangling, when its control goes.
    function test_followsItsControl() {
        const first = createTemporaryObject(plainButton, testCase)
        const second = createTemporaryObject(plainButton, testCase)
        const shortcut = createTemporaryObject(looseShortcut, testCase, { control: first })
        verify(shortcut.enabled)
        first.visible = false
        verify(!shortcut.enabled)
        first.visible = true
        first.enabled = false
        verify(!shortcut.enabled)
        first.enabled = true
        first.text = "&Item"
        verify(!shortcut.enabled)

        shortcut.control = second
        verify(shortcut.enabled)
        first.text = "Item"
        first.visible = false
        second.enabled = false
        verify(!shortcut.enabled)
        second.enabled = true
        verify(shortcut.enabled)

        second.destroy()
        tryVerify(() => !shortcut.enabled)
        compare(shortcut.control, null)
        shortcut.activated()
    }

    // Numbers that name no activation, as a script may write them, count as the automatic one.
    function test_unknownActivation_data() {
        return [
            { tag: "past the last", value: 4 },
            { tag: "large", value: 99 },
            { tag: "negative", value: -1 },
            { tag: "most negative", value: -2147483648 },
        ]
    }
    function test_unknownActivation(data) {
        const control = createTemporaryObject(checkableButton, testCase)
        control.shortcut.activation = Impl.MnemonicShortcut.Toggle
        control.shortcut.activation = data.value
        compare(control.shortcut.activation, Impl.MnemonicShortcut.Automatic)
        control.shortcut.activated()
        compare(control.clicks, 1)
        compare(control.checked, false)
    }

    Component {
        id: dataButton
        Item {
            property alias button: button
            property alias shortcut: shortcut
            T.Button {
                id: button
                text: "Open"
                Impl.MnemonicShortcut {
                    id: shortcut
                }
            }
        }
    }

    // The shortcut only reads the control's mnemonic data: it takes the sequence that the
    // framework gives, and writes neither the label, the type nor the enabled state, so that
    // whatever the control's document or its user binds stays.
    function test_onlyReadsTheData() {
        const holder = createTemporaryObject(dataButton, testCase)
        const button = holder.button
        const m = button.Tessaro.MnemonicData
        compare(m.label, "")
        compare(String(holder.shortcut.sequence), "")
        verify(holder.shortcut.enabled)

        m.label = "Open"
        verify(String(m.sequence) !== "")
        compare(String(holder.shortcut.sequence), String(m.sequence))

        m.controlType = Tessaro.MnemonicData.DialogButton
        button.text = "Save"
        button.display = T.AbstractButton.IconOnly
        holder.visible = false
        holder.visible = true
        button.enabled = false
        verify(!holder.shortcut.enabled)
        button.enabled = true
        verify(holder.shortcut.enabled)
        compare(m.label, "Open")
        compare(m.controlType, Tessaro.MnemonicData.DialogButton)
        verify(m.enabled)

        // Data turned off by its owner leaves the shortcut without a key.
        m.enabled = false
        compare(String(holder.shortcut.sequence), "")
        m.enabled = true
        compare(String(holder.shortcut.sequence), String(m.sequence))
        verify(String(m.sequence) !== "")
    }

    Component {
        id: writtenLetterCheckBox
        Item {
            property alias box: box
            property alias shortcut: shortcut
            property alias other: other
            property int clicks: 0
            property int toggles: 0
            T.CheckBox {
                id: box
                text: "&Open"
                onClicked: ++parent.clicks
                onToggled: ++parent.toggles
                Impl.MnemonicShortcut {
                    id: shortcut
                }
            }
            T.CheckBox {
                id: other
                text: "Other"
            }
        }
    }

    // A check box's own written letter, which the template would only report as clicked,
    // does the click's check-state step while its shortcut is left to the type, on the
    // control it follows.
    function test_writtenLetterClicks() {
        const holder = createTemporaryObject(writtenLetterCheckBox, testCase)
        const box = holder.box
        keySequence("Alt+O")
        compare([box.checked, holder.clicks, holder.toggles], [true, 1, 1])

        // Chosen otherwise, the template's key stays as it is.
        holder.shortcut.activation = Impl.MnemonicShortcut.Click
        keySequence("Alt+O")
        compare([box.checked, holder.clicks, holder.toggles], [true, 2, 1])
        holder.shortcut.activation = Impl.MnemonicShortcut.Automatic
        keySequence("Alt+O")
        compare([box.checked, holder.clicks, holder.toggles], [false, 3, 2])

        // The letter gone and back, the text's key follows.
        box.text = "Open"
        keySequence("Alt+O")
        compare([box.checked, holder.clicks, holder.toggles], [false, 3, 2])
        box.text = "Op&en"
        keySequence("Alt+E")
        compare([box.checked, holder.clicks, holder.toggles], [true, 4, 3])

        // Given another control, the shortcut lets go of this one.
        holder.shortcut.control = holder.other
        keySequence("Alt+E")
        compare([box.checked, holder.clicks, holder.toggles], [true, 5, 3])
    }
}
