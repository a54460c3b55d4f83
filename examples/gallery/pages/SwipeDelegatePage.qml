import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// SwipeDelegate in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Normal row" }
    Label { text: "highlighted" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Highlighted row"; highlighted: true }
    Label { text: "pressed" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Pressed row"; down: true }
    Label { text: "checked" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Checked row"; checkable: true; checked: true }
    Label { text: "disabled" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Disabled row"; enabled: false }
    Label { text: "icon" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Row with icon"; icon.name: "document-open" }
    Label { text: "mirrored" }
    SwipeDelegate { Layout.preferredWidth: 240; text: "Mirrored row"; LayoutMirroring.enabled: true }

    Label { text: "swiped open" }
    SwipeDelegate {
        id: swiped
        Layout.preferredWidth: 240
        // The row's text slides aside under its own edge, not over the label beside it.
        clip: true
        text: "Swiped row"
        // The text and its red from one colour set, so they read in every scheme.
        swipe.right: Label {
            text: "Delete"
            padding: 8
            height: parent.height
            anchors.right: parent.right
            verticalAlignment: Label.AlignVCenter
            background: Rectangle { color: Tessaro.Theme.negativeBackgroundColor }
        }
        Component.onCompleted: swipe.open(SwipeDelegate.Right)
    }
}
