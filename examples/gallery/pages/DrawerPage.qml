import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Drawer from each edge; drag from the window's edge or use the buttons.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    component EdgeDrawer: Drawer {
        width: edge === Qt.LeftEdge || edge === Qt.RightEdge ? 280 : parent.width
        height: edge === Qt.LeftEdge || edge === Qt.RightEdge ? parent.height : 160
        Label {
            anchors.centerIn: parent
            text: "From the " + ["", "top", "left", "", "right", "", "", "", "bottom"][edge] + " edge"
        }
    }

    Label { text: "modal" }
    Row {
        spacing: 8
        Button { text: "Left"; onClicked: left.open() }
        Button { text: "Right"; onClicked: right.open() }
        Button { text: "Top"; onClicked: top.open() }
        Button { text: "Bottom"; onClicked: bottom.open() }
    }
    Label { text: "modeless, with separator" }
    Button { text: "Left"; onClicked: modeless.open() }

    EdgeDrawer { id: left; edge: Qt.LeftEdge }
    EdgeDrawer { id: right; edge: Qt.RightEdge }
    EdgeDrawer { id: top; edge: Qt.TopEdge }
    EdgeDrawer { id: bottom; edge: Qt.BottomEdge }
    EdgeDrawer { id: modeless; edge: Qt.LeftEdge; modal: false; dim: false; interactive: false }
}
