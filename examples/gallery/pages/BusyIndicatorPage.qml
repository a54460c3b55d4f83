import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// BusyIndicator: running ones turn in step; a stopped one is hidden. The switch starts and
// stops the last one.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "running" }
    Label { text: "running, large" }
    Label { text: "stopped" }
    Label { text: "toggled" }

    BusyIndicator { running: true }
    BusyIndicator { running: true; Layout.preferredWidth: 64; Layout.preferredHeight: 64 }
    BusyIndicator { running: false }
    ColumnLayout {
        BusyIndicator { running: toggle.checked }
        Switch { id: toggle; text: "Running"; checked: true }
    }
}
