import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Control: a plain control sized by its content and paddings.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "content, padding 8" }
    Control {
        padding: 8
        contentItem: Label { text: "Content of a plain control" }
        background: Rectangle { color: "transparent"; border.color: "gray" }
    }
}
