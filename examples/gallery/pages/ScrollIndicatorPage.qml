import QtQuick
import QtQuick.Controls

// ScrollIndicator: shows while the view moves.
Flickable {
    implicitWidth: 160
    implicitHeight: 120
    contentWidth: 400
    contentHeight: 400
    clip: true
    ScrollIndicator.vertical: ScrollIndicator {}
    ScrollIndicator.horizontal: ScrollIndicator {}
    Label { text: "Flick me"; padding: 8 }
}
