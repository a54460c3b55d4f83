import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// StackView: pages slide in and out side by side.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "push, pop, replace" }
    ColumnLayout {
        RowLayout {
            Button { text: "Push"; onClicked: stack.push(pageComponent, { number: stack.depth + 1 }) }
            Button { text: "Pop"; enabled: stack.depth > 1; onClicked: stack.pop() }
            Button { text: "Replace"; onClicked: stack.replace(pageComponent, { number: stack.depth }) }
        }
        StackView {
            id: stack
            Layout.preferredWidth: 320
            Layout.preferredHeight: 120
            clip: true
            initialItem: pageComponent
        }
    }

    Component {
        id: pageComponent
        Pane {
            property int number: 1
            Label { anchors.centerIn: parent; text: "Page " + number }
        }
    }
}
