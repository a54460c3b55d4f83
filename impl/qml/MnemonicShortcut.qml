import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

// A control's mnemonic: the key sequence that the framework gives the control's attached
// MnemonicData, and what pressing it does.
Shortcut {
    enum Activation {
        // By the control's type: a radio button checks, a check box or switch toggles,
        // any other control clicks.
        Automatic,
        // As a click, without pressing: the control's enabled action is triggered (the
        // control then reports the click itself), or else `clicked` is emitted.
        Click,
        // `toggle()`, reporting a change with `toggled` as a click would.
        Toggle,
        // Checks, never unchecks; reports the change with `toggled`.
        Check
    }

    required property T.AbstractButton control
    // Another activation, for a control whose type does not say it (a checkable menu item: Toggle).
    property int activation: MnemonicShortcut.Automatic

    // "&x" anywhere: the text carries its own mnemonic, which the template handles.
    function hasMarker(t: string): bool {
        return /&[^&]/.test(t)
    }

    sequence: control.Tessaro.MnemonicData.sequence
    // A Shortcut keeps firing inside a disabled or hidden item, so it follows the control.
    enabled: control.enabled && control.visible && !hasMarker(control.text)

    onActivated: {
        var how = activation
        if (how === MnemonicShortcut.Automatic) {
            how = control instanceof T.RadioButton ? MnemonicShortcut.Check
                : control instanceof T.CheckBox || control instanceof T.Switch ? MnemonicShortcut.Toggle
                : MnemonicShortcut.Click
        }
        if (how === MnemonicShortcut.Check) {
            if (control.checked)
                return
            control.checked = true
            control.toggled()
        } else if (how === MnemonicShortcut.Toggle) {
            var wasChecked = control.checked
            control.toggle()
            if (control.checked !== wasChecked)
                control.toggled()
        } else if (control.action && control.action.enabled) {
            control.action.trigger(control)
        } else {
            control.clicked()
        }
    }
}
