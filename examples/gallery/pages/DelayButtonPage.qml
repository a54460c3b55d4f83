import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// DelayButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "rest" }
    Label { text: "half" }
    Label { text: "full" }
    Label { text: "mirrored half" }

    DelayButton { text: "Hold to confirm"; delay: 1500 }
    DelayButton { text: "Half way"; progress: 0.5 }
    DelayButton { text: "Done"; progress: 1 }
    DelayButton { text: "Half way"; progress: 0.5; LayoutMirroring.enabled: true }

    DelayButton { text: "Disabled"; enabled: false }
    DelayButton { text: "Narrow fill"; progress: 0.02 }
    DelayButton { text: "Almost"; progress: 0.98 }
    DelayButton { text: "Pressed"; down: true }
}
