import QtQuick
import QtQuick.Controls
// A long menu (a recent-files or font list) of `count` items of different widths: built
// (uncounted), opened, scrolled through to its end a page at a time (uncounted; the list
// then holds every item), and its font changed while it is open.
Item {
    id: root
    property int count: 500
    readonly property list<string> phases: ["build", "open", "browse", "font"]

    function step(phase: string, i: int): bool {
        const list = menu.contentItem as ListView
        if (phase === "browse") {
            if (i * 15 >= root.count)
                return false
            list.positionViewAtIndex(i * 15, ListView.Beginning)
            return true
        }
        if (i > 0)
            return false
        if (phase === "build") {
            for (let n = 0; n < root.count; ++n)
                menu.addItem(item.createObject(root, { text: "Item number " + n + " " + "x".repeat(n % 37) }))
        } else if (phase === "open") {
            menu.open()
        } else if (phase === "font") {
            menu.font.pixelSize = 17
        }
        return true
    }

    Component {
        id: item
        MenuItem {}
    }

    Menu {
        id: menu
        x: 40
        y: 20
    }
}
