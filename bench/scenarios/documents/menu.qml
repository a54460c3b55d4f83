import QtQuick
import QtQuick.Controls
// A menu of twenty items opened and closed `count` times, after one uncounted opening; in the
// phase "nofade" the same without the menu's fades.
Item {
    id: root
    property int count: 50
    readonly property list<string> phases: ["warm", "openclose", "nofade"]

    function step(phase: string, i: int): bool {
        if (i >= (phase === "warm" ? 2 : 2 * root.count))
            return false
        if (phase === "nofade" && i === 0) {
            menu.enter = null
            menu.exit = null
        }
        if (i % 2 === 0)
            menu.open()
        else
            menu.close()
        return true
    }

    Menu {
        id: menu
        x: 40
        y: 20
        MenuItem { text: "&New" }
        MenuItem { text: "&Open…" }
        MenuItem { text: "Open &Recent" }
        MenuItem { text: "&Save" }
        MenuItem { text: "Save &As…" }
        MenuItem { text: "Save A&ll" }
        MenuItem { text: "Re&load" }
        MenuItem { text: "&Print…" }
        MenuItem { text: "Print Pre&view" }
        MenuItem { text: "&Export…" }
        MenuItem { text: "&Import…" }
        MenuItem { text: "Proper&ties" }
        MenuItem { text: "&Close" }
        MenuItem { text: "Close All" }
        MenuItem { text: "&Undo" }
        MenuItem { text: "Re&do" }
        MenuItem { text: "Cu&t" }
        MenuItem { text: "&Copy" }
        MenuItem { text: "&Paste" }
        MenuItem { text: "&Quit" }
    }
}
