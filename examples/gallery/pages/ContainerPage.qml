import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Container: the application lays out the items that it holds.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "row of buttons" }
    Container {
        id: container
        contentItem: Row {
            spacing: 6
            Repeater { model: container.contentModel }
        }
        Button { text: "One" }
        Button { text: "Two" }
        Button { text: "Three" }
    }
}
