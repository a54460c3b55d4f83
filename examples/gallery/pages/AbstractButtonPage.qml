import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// AbstractButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "bare base with its own visuals" }
    AbstractButton {
        id: bare
        text: "Custom"
        padding: 6
        contentItem: Label { text: bare.text }
        background: Rectangle { color: bare.down ? "lightsteelblue" : "lightgrey"; radius: 3 }
    }
}
