import QtQuick
import QtQuick.Controls
// A tab bar of `count` tab buttons made by a repeater, built to its first frame; one smaller
// bar is built first, uncounted, so the style is loaded and its documents compiled. Each tab
// keeps its own width: sharing the bar's, every tab added would resize all the others, in any
// style.
Item {
    id: root
    property int count: 500
    readonly property list<string> phases: ["warm", "build"]
    property TabBar bar

    function step(phase: string, i: int): bool {
        if (i > 0)
            return false
        if (phase === "warm")
            tabs.createObject(root, {tabs: 10}).destroy()
        else
            root.bar = tabs.createObject(root, {tabs: root.count}) as TabBar
        return true
    }

    Component {
        id: tabs
        TabBar {
            id: bar
            property int tabs
            width: root.width
            Repeater {
                model: bar.tabs
                TabButton {
                    required property int index
                    width: implicitWidth
                    text: "Tab " + index
                }
            }
        }
    }
}
