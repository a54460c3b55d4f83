import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.solvane.impl as Impl

// Impl.MnemonicShortcut: the activation a control chooses over the one its type implies.
TestCase {
    id: testCase
    name: "MnemonicShortcut"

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
}
