import QtQuick
import QtQuick.Controls
// A list of `count` rows scrolled from top to bottom, ten rows a frame: rows are built as they
// come into view and destroyed as they leave it.
Item {
    id: root
    property int count: 2000
    readonly property list<string> phases: ["scroll"]

    function step(phase: string, i: int): bool {
        if (i * 10 >= root.count)
            return false
        view.positionViewAtIndex(i * 10, ListView.Beginning)
        return true
    }

    ListView {
        id: view
        anchors.fill: parent
        model: root.count
        delegate: CheckDelegate {
            required property int index
            width: view.width
            text: "Row " + index
            checked: index % 3 === 0
        }
        ScrollBar.vertical: ScrollBar {}
    }
}
