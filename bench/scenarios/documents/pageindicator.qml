import QtQuick
import QtQuick.Controls
// A page indicator of `count` pages, built and shown (uncounted), then destroyed: what its
// dots cost on the way out.
Item {
    id: root
    property int count: 10000
    readonly property list<string> phases: ["build", "destroy"]
    property PageIndicator indicator

    function step(phase: string, i: int): bool {
        if (i > 0)
            return false
        if (phase === "build") {
            root.indicator = pages.createObject(root, {count: root.count}) as PageIndicator
        } else {
            root.indicator.destroy()
            root.indicator = null
        }
        return true
    }

    Component {
        id: pages
        PageIndicator {}
    }
}
