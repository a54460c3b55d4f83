import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ScrollBar: as needed (scroll to see it), always on, pressed colour on the live bars.
RowLayout {
    spacing: 12

    Repeater {
        model: [ScrollBar.AsNeeded, ScrollBar.AlwaysOn]
        delegate: Flickable {
            required property int modelData
            implicitWidth: 160
            implicitHeight: 120
            contentWidth: 400
            contentHeight: 400
            clip: true
            ScrollBar.vertical: ScrollBar { policy: modelData }
            ScrollBar.horizontal: ScrollBar { policy: modelData }
            Label { text: modelData === ScrollBar.AlwaysOn ? "Always on" : "As needed"; padding: 8 }
        }
    }
    ScrollBar {
        orientation: Qt.Vertical
        implicitHeight: 120
        size: 0.3
        position: 0.2
        policy: ScrollBar.AlwaysOn
        LayoutMirroring.enabled: true
    }
}
