import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Slider in both orientations and its states. Hover and keyboard focus show on the live
// controls.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "horizontal" }
    Label { text: "disabled" }
    Label { text: "mirrored" }
    Label { text: "vertical" }

    Slider { value: 0.4 }
    Slider { value: 0.6; enabled: false }
    Slider {
        value: 0.3
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
    RowLayout {
        Layout.rowSpan: 2
        Slider { orientation: Qt.Vertical; value: 0.7; Layout.preferredHeight: 120 }
        Slider { orientation: Qt.Vertical; value: 0.2; enabled: false; Layout.preferredHeight: 120 }
    }

    Slider { from: 0; to: 10; stepSize: 1; snapMode: Slider.SnapAlways; value: 3 }
    Slider { value: 0 }
    Slider { value: 1 }
}
