import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// ToolTip on several controls: shown in place, and by hover after the framework's delay.
// The attached tool tips share one instance, so the ones shown in place are their own.
GridLayout {
    columns: 4
    columnSpacing: 24
    rowSpacing: 48

    Label { text: "shown" }
    Button {
        id: tipped
        text: "Has a tip"
        ToolTip {
            // Shown while the page is shown in a window.
            visible: tipped.visible && tipped.Window.window !== null
            delay: 0
            text: "A tool tip above its item"
        }
    }
    Label { text: "own, wrapped" }
    Item {
        implicitWidth: 120
        implicitHeight: 40
        Switch {
            id: wifi
            text: "Wi-Fi"
            ToolTip {
                visible: wifi.visible && wifi.Window.window !== null
                delay: 0
                text: "Turns the wireless network adapter on and off. While it is off, no "
                      + "network is searched for and the battery lasts longer."
            }
        }
    }

    Label { text: "on hover" }
    ToolButton {
        text: "Tool"
        icon.name: "document-save"
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: Tessaro.Units.toolTipDelay
        ToolTip.text: "Save the document"
    }
    CheckBox {
        text: "Check box"
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: Tessaro.Units.toolTipDelay
        ToolTip.text: "Shown as text: <b>not bold</b>"
    }
    Slider {
        id: slider
        hoverEnabled: true
        ToolTip {
            parent: slider.handle
            visible: slider.pressed || slider.hovered
            text: slider.value.toFixed(2)
        }
    }
}
