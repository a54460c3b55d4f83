import QtQuick
import QtQuick.Controls
import Bench
// A table with a header view on each edge, scrolled diagonally in `count` steps: cells and
// header sections are built as they come into view.
Item {
    id: root
    property int count: 100
    readonly property list<string> phases: ["scroll"]

    function step(phase: string, i: int): bool {
        if (i >= root.count)
            return false
        table.contentX = (i + 1) * 45
        table.contentY = (i + 1) * 70
        return true
    }

    HorizontalHeaderView {
        id: horizontalHeader
        x: table.x
        width: table.width
        syncView: table
        clip: true
    }
    VerticalHeaderView {
        id: verticalHeader
        y: table.y
        height: table.height
        syncView: table
        clip: true
    }
    TableView {
        id: table
        x: verticalHeader.width
        y: horizontalHeader.height
        width: root.width - x
        height: root.height - y
        clip: true
        model: TableModel { rows: 1000; columns: 100 }
        delegate: Label {
            required property string display
            text: display
            padding: 6
        }
        ScrollBar.horizontal: ScrollBar {}
        ScrollBar.vertical: ScrollBar {}
    }
}
