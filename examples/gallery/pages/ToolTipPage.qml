import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro
import Gallery

// ToolTip on several controls: shown in place, and by hover after the framework's delay.
// The attached tool tips share one instance, so the ones shown in place are their own.
GridLayout {
    columns: 4
    columnSpacing: 24
    rowSpacing: 48

    // A tip shown in place above its item; the place holds both, and the tip shows while the
    // place is in view, gone at once when it leaves. Below every pop-up a user opens.
    component TipPlace: Item {
        id: place
        required property Item tipped
        required property ToolTip tip
        readonly property alias inView: inView.shown
        implicitWidth: Math.max(tipped.implicitWidth, tip.implicitWidth)
        implicitHeight: tip.implicitHeight + Tessaro.Units.smallSpacing + tipped.implicitHeight
        InView { id: inView; item: place; windowMargin: tip.margins }
    }

    Label { text: "shown" }
    TipPlace {
        id: shownPlace
        tipped: tipButton
        tip: shownTip
        Button {
            id: tipButton
            x: Math.floor((parent.width - width) / 2) // the tip, centred on it, stays on whole pixels
            anchors.bottom: parent.bottom
            text: "Has a tip"
            ToolTip {
                id: shownTip
                visible: shownPlace.inView
                z: -1
                exit: null
                delay: 0
                text: "A tool tip above its item"
            }
        }
    }
    Label { text: "own, wrapped" }
    TipPlace {
        id: wrappedPlace
        tipped: wifi
        tip: wrappedTip
        Switch {
            id: wifi
            x: Math.floor((parent.width - width) / 2) // the tip, centred on it, stays on whole pixels
            anchors.bottom: parent.bottom
            text: "Wi-Fi"
            ToolTip {
                id: wrappedTip
                visible: wrappedPlace.inView
                z: -1
                exit: null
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
