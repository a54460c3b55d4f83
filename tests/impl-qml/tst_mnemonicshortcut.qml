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

    Component {
        id: labelledButton
        Item {
            property alias button: button
            property alias shortcut: shortcut
            T.Button {
                id: button
                text: "Open"
                Impl.MnemonicShortcut {
                    id: shortcut
                    labels: Impl.MnemonicShortcut.PushButton
                }
            }
        }
    }
    // The control's user keeps the type, label or disabled state it gives (a dialog button
    // box marks its buttons).
    Component {
        id: markedButton
        T.Button {
            text: "Open"
            Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.DialogButton
            Impl.MnemonicShortcut {
                labels: Impl.MnemonicShortcut.PushButton
            }
        }
    }
    Component {
        id: ownDataButton
        Item {
            property alias button: button
            property string label: "Other"
            T.Button {
                id: button
                text: "Open"
                Tessaro.MnemonicData.label: parent.label
                Tessaro.MnemonicData.enabled: false
                Impl.MnemonicShortcut {
                    labels: Impl.MnemonicShortcut.PushButton
                }
            }
        }
    }

    // With `labels`, the shortcut fills in the data: enabled while the control is enabled and
    // shown (also through its parent), its type, and its text as the label.
    function test_labels_data() {
        return [
            { tag: "push button", labels: Impl.MnemonicShortcut.PushButton, type: Tessaro.MnemonicData.ActionElement, iconOnlyLabel: "" },
            { tag: "menu entry", labels: Impl.MnemonicShortcut.MenuEntry, type: Tessaro.MnemonicData.MenuItem, iconOnlyLabel: "Open" },
        ]
    }
    function test_labels(data) {
        const holder = createTemporaryObject(labelledButton, testCase)
        const button = holder.button
        holder.shortcut.labels = data.labels
        const m = button.Tessaro.MnemonicData
        compare(m.controlType, data.type)
        compare(m.label, "Open")
        verify(m.enabled)
        compare(String(holder.shortcut.sequence), String(m.sequence))
        verify(String(m.sequence) !== "")

        button.text = "Save"
        compare(m.label, "Save")
        compare(String(holder.shortcut.sequence), String(m.sequence))
        button.display = T.AbstractButton.IconOnly
        compare(m.label, data.iconOnlyLabel === "" ? "" : "Save")
        button.display = T.AbstractButton.TextBesideIcon
        compare(m.label, "Save")

        holder.visible = false
        verify(!m.enabled)
        holder.visible = true
        verify(m.enabled)
        button.enabled = false
        verify(!m.enabled)
        verify(!holder.shortcut.enabled)
    }

    function test_usersDataStays() {
        const button = createTemporaryObject(markedButton, testCase)
        compare(button.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
        compare(button.Tessaro.MnemonicData.label, "Open")

        const holder = createTemporaryObject(ownDataButton, testCase)
        const m = holder.button.Tessaro.MnemonicData
        compare(m.label, "Other")
        compare(m.enabled, false)
        holder.button.text = "Save"
        holder.button.visible = false
        holder.button.visible = true
        compare(m.label, "Other")
        compare(m.enabled, false)
        holder.label = "Third"
        compare(m.label, "Third")
        compare(m.controlType, Tessaro.MnemonicData.ActionElement)
    }

    // Without `labels` the data is the document's.
    function test_noLabels() {
        const button = createTemporaryObject(plainButton, testCase)
        const shortcut = createTemporaryObject(looseShortcut, testCase, { control: button })
        verify(shortcut.enabled)
        compare(button.Tessaro.MnemonicData.label, "")
    }
}
