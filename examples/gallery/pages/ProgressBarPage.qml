import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ProgressBar: determinate values, indeterminate stripes, disabled and mirrored.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 12

    Label { text: "empty" }
    ProgressBar { value: 0 }
    Label { text: "determinate" }
    ProgressBar { value: 0.4 }
    Label { text: "full" }
    ProgressBar { value: 1 }
    Label { text: "indeterminate" }
    ProgressBar { indeterminate: true }
    Label { text: "disabled" }
    ProgressBar { value: 0.6; enabled: false }
    Label { text: "mirrored" }
    ProgressBar {
        value: 0.3
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
}
