import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// SplitView: drag the lines, which can be grabbed beside them.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "horizontal" }
    SplitView {
        Layout.preferredWidth: 360
        Layout.preferredHeight: 90
        Pane { SplitView.preferredWidth: 120; Label { text: "Left" } }
        Pane { SplitView.fillWidth: true; Label { text: "Middle" } }
        Pane { SplitView.preferredWidth: 100; Label { text: "Right" } }
    }
    Label { text: "vertical" }
    SplitView {
        orientation: Qt.Vertical
        Layout.preferredWidth: 360
        Layout.preferredHeight: 140
        Pane { SplitView.preferredHeight: 60; Label { text: "Top" } }
        Pane { SplitView.fillHeight: true; Label { text: "Bottom" } }
    }
}
