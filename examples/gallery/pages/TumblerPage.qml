import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Tumbler: items fade with their distance from the centre.
RowLayout {
    spacing: 12

    Tumbler { model: 24; currentIndex: 9 }
    Tumbler { model: ["AM", "PM"]; visibleItemCount: 3 }
    Tumbler { model: 60; wrap: true; enabled: false }
}
