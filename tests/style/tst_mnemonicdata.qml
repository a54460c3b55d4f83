import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro

// The mnemonic data is the control's to bind and the application's to replace: what an
// application binds or assigns on a control's Tessaro.MnemonicData stays through every change
// that the style follows (text, display, enabled, visible), and the key does what that data
// says, as the same QML would under any style.
TestCase {
    id: testCase
    name: "MnemonicData"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function types() {
        return ["Button", "ToolButton", "RoundButton", "DelayButton", "CheckBox", "RadioButton", "Switch",
                "MenuItem", "MenuBarItem"]
    }

    // The control, declared by the application with its own bindings on the data.
    function declared(type: string) {
        return createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; import org.quarn.tessaro as Tessaro\n"
            + "Item { property bool allow: true; property string label: \"\"; property int activations: 0\n"
            + "  property alias control: control\n"
            + "  " + type + " { id: control; y: 20; text: \"Quit\"\n"
            + "    Tessaro.MnemonicData.enabled: parent.allow\n"
            + "    Tessaro.MnemonicData.label: parent.label\n"
            + "    onClicked: ++parent.activations; onToggled: ++parent.activations } }", testCase)
    }

    function test_boundDataStays_data() {
        return types().map(type => ({ tag: type, type: type }))
    }
    function test_boundDataStays(data) {
        const holder = declared(data.type)
        const control = holder.control
        const m = control.Tessaro.MnemonicData
        // The application's bindings take other values after the control was built.
        compare(m.label, "")
        verify(m.enabled)
        holder.allow = false
        holder.label = "Other"
        const changes = [() => { control.text = "Exit" }, () => { control.display = AbstractButton.IconOnly },
                         () => { control.display = AbstractButton.TextBesideIcon },
                         () => { control.enabled = false }, () => { control.enabled = true },
                         () => { control.visible = false }, () => { control.visible = true },
                         () => { holder.visible = false }, () => { holder.visible = true }]
        for (let i = -1; i < changes.length; ++i) {
            if (i >= 0)
                changes[i]()
            const what = "after change " + i
            compare(m.enabled, false, what)
            compare(m.label, "Other", what)
            compare(String(m.sequence), "", what)
            // Neither the letter of the text nor that of the label does anything.
            keySequence("Alt+E")
            keySequence("Alt+Q")
            keySequence("Alt+O")
            compare(holder.activations, 0, what)
        }

        // The application's binding goes on working: allowed, the label's key activates (a
        // check box, radio button or switch reports it as a click does: clicked and toggled).
        const perPress = ["CheckBox", "RadioButton", "Switch"].includes(data.type) ? 2 : 1
        holder.allow = true
        verify(m.enabled)
        compare(String(m.sequence), "Alt+O")
        keySequence("Alt+O")
        compare(holder.activations, perPress)
        control.checked = false
        holder.label = "Stop"
        compare(m.label, "Stop")
        compare(String(m.sequence), "Alt+S")
        keySequence("Alt+S")
        compare(holder.activations, 2 * perPress)
    }

    // Written from script after creation, the application's value replaces the style's binding.
    function test_assignedDataStays_data() {
        return types().map(type => ({ tag: type, type: type }))
    }
    function test_assignedDataStays(data) {
        const control = createTemporaryQmlObject("import QtQuick.Controls\n" + data.type + " { text: \"Quit\" }", testCase)
        const m = control.Tessaro.MnemonicData
        compare(m.label, "Quit")
        verify(m.enabled)
        m.label = "Assigned"
        m.enabled = false
        m.controlType = Tessaro.MnemonicData.SecondaryControl
        control.text = "Exit"
        control.enabled = false
        control.enabled = true
        control.visible = false
        control.visible = true
        compare(m.label, "Assigned")
        compare(m.enabled, false)
        compare(m.controlType, Tessaro.MnemonicData.SecondaryControl)
        compare(String(m.sequence), "")
    }
}
