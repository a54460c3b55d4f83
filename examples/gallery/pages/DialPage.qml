import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Dial in its states and sizes.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "default" }
    Label { text: "disabled" }
    Label { text: "full" }
    Label { text: "small" }

    Dial { value: 0.3 }
    Dial { value: 0.6; enabled: false }
    Dial { value: 1 }
    Dial { value: 0.5; Layout.preferredWidth: 60; Layout.preferredHeight: 60 }
}
