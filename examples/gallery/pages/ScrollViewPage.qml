import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ScrollView: as-needed bars over the content, an always-on bar with its room, mirrored.
RowLayout {
    spacing: 12

    ScrollView {
        implicitWidth: 160
        implicitHeight: 120
        Label { text: "As needed\n\n\n\n\n\n\n\nend"; width: 300 }
    }
    ScrollView {
        implicitWidth: 160
        implicitHeight: 120
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        Label { text: "Always on\n\n\n\n\n\n\n\nend" }
    }
    ScrollView {
        implicitWidth: 160
        implicitHeight: 120
        LayoutMirroring.enabled: true
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        Label { text: "Mirrored\n\n\n\n\n\n\n\nend" }
    }
}
