import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Popup: modeless, modeless and dimming, modal.
RowLayout {
    spacing: 12

    Button { text: "Modeless"; onClicked: modeless.open() }
    Button { text: "Dimming"; onClicked: dimming.open() }
    Button { text: "Modal"; onClicked: modal.open() }

    Popup {
        id: modeless
        Label { text: "A modeless pop-up with its border" }
    }
    Popup {
        id: dimming
        dim: true
        Label { text: "A modeless pop-up that dims" }
    }
    Popup {
        id: modal
        modal: true
        anchors.centerIn: Overlay.overlay
        ColumnLayout {
            Label { text: "A modal pop-up" }
            Button { text: "Close"; onClicked: modal.close() }
        }
    }
}
