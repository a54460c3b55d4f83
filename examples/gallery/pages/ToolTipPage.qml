import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ToolTip in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "attached, shown" }
    Button {
        text: "Has a tip"
        ToolTip.visible: true
        ToolTip.text: "A tool tip above its item"
        ToolTip.delay: 0
    }
}
