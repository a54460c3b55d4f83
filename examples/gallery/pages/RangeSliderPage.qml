import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// RangeSlider in both orientations and its states.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "horizontal" }
    Label { text: "disabled" }
    Label { text: "mirrored" }
    Label { text: "vertical" }

    RangeSlider { first.value: 0.25; second.value: 0.75 }
    RangeSlider { first.value: 0.1; second.value: 0.5; enabled: false }
    RangeSlider {
        first.value: 0.2
        second.value: 0.6
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
    RowLayout {
        RangeSlider { orientation: Qt.Vertical; first.value: 0.3; second.value: 0.8; Layout.preferredHeight: 120 }
        RangeSlider { orientation: Qt.Vertical; first.value: 0.1; second.value: 0.4; enabled: false; Layout.preferredHeight: 120 }
    }
}
