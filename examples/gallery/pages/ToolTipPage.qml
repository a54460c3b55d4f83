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
        // Shown once the page is in a window.
        ToolTip.visible: Window.window !== null
        ToolTip.text: "A tool tip above its item"
        ToolTip.delay: 0
    }
}
