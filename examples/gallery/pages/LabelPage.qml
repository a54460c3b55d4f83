import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// Label in the colour sets where it sits, with a link, disabled and right to left.
GridLayout {
    columns: 5
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "normal" }
    Label { text: "link" }
    Label { text: "disabled" }
    Label { text: "in a selection set" }
    Label { text: "mirrored" }

    Label { text: "Plain text" }
    Label { text: "See <a href=\"https://example.org\">the link</a>"; textFormat: Text.StyledText }
    Label { text: "Disabled <a href=\"x\">link</a>"; enabled: false; textFormat: Text.StyledText }
    Rectangle {
        implicitWidth: inButton.implicitWidth + 8
        implicitHeight: inButton.implicitHeight + 8
        Tessaro.Theme.colorSet: Tessaro.Theme.Selection
        Tessaro.Theme.inherit: false
        color: Tessaro.Theme.backgroundColor
        Label { id: inButton; anchors.centerIn: parent; text: "Selection set" }
    }
    Label { text: "Right to left"; LayoutMirroring.enabled: true; horizontalAlignment: Text.AlignLeft; Layout.preferredWidth: 120 }
}
