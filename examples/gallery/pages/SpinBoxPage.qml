import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// SpinBox in its states. Hover, presses and keyboard focus show on the live controls.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "editable" }
    Label { text: "read-only" }
    Label { text: "disabled" }
    Label { text: "mirrored" }

    SpinBox { value: 5 }
    SpinBox { value: 12; editable: false }
    SpinBox { value: 3; enabled: false }
    SpinBox {
        value: 42
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    SpinBox { from: -100; to: 100000; value: 25000 }
    SpinBox {
        to: 1000
        value: 80
        textFromValue: (value, locale) => value + " %"
        valueFromText: (text, locale) => parseInt(text)
    }
}
