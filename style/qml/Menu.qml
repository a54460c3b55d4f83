import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Menu {
    id: control

    // The icon read once: each read of an item's icon from script copies it.
    function __itemHasIcon(item): bool {
        const icon = item ? item.icon : undefined
        if (!icon)
            return false
        const name = icon.name
        return (typeof name === "string" && name !== "") || String(icon.source) !== ""
    }

    // Whether some shown item has an indicator (1), an icon (2) or a submenu arrow (4): every
    // item then keeps room of that size, so that the items line up. Anything in the menu
    // without these members (separators, other items) counts as having none.
    // One pass over the menu's shown items for all three, stopping once all are found; none
    // while the menu's list is closed: it announces its visibility once, after every item
    // has reported its own. The items are read from the menu's own list of them, not as
    // the list's visible children: Qt 6.4 walks every child for each visible child read,
    // and the list holds only the items it has laid out so far.
    readonly property int __itemScan: {
        if (!contentItem || !contentItem.visible)
            return 0
        const items = control.contentModel.children
        const count = items.length
        let found = 0
        for (let i = 0; i < count && found !== 7; ++i) {
            const item = items[i]
            if (!item || !item.visible)
                continue
            // A kind already found is not looked for again.
            if (!(found & 1)) {
                const indicator = item.indicator
                if (indicator && indicator.visible)
                    found |= 1
            }
            if (!(found & 2) && __itemHasIcon(item))
                found |= 2
            if (!(found & 4)) {
                const arrow = item.arrow
                if (arrow && arrow.visible)
                    found |= 4
            }
        }
        return found
    }
    readonly property bool __hasIndicators: __itemScan % 2 === 1
    readonly property bool __hasIcons: Math.floor(__itemScan / 2) % 2 === 1
    readonly property bool __hasArrows: __itemScan >= 4

    padding: Tessaro.Units.smallSpacing
    margins: 0
    // A submenu lies over its parent's border. Any background with a border counts.
    overlap: background && background.border ? background.border.width : 0 // qmllint disable
    z: Tessaro.OverlayZStacking.z

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuItem {}

    // No ids inside the deferred slots: an id makes the engine create the slot's item
    // even when a user (the combo box) puts another in its place.
    contentItem: ListView {
        // One measuring pass reads every item, and so follows each of them. The menu
        // measures as it opens (it announces its visibility after its items have taken
        // theirs and the item scan has run), so the first frame has the width. While it
        // is open, the first change to an item after a pass (its width, its visibility,
        // the number of items) asks for one more pass once the event loop turns, and
        // further changes ask for nothing: a font change reaches every item in turn, and a
        // pass for each would cost the square of their number. What the last pass found
        // is kept in a plain object, which announces nothing.
        readonly property var __widthPass: ({ answered: -1, width: 0 })
        property int __widthRequests: 0
        function __measureAgain() {
            ++__widthRequests
        }
        readonly property real __widestItem: {
            const pass = __widthPass
            const requests = __widthRequests
            if (!control.visible) {
                pass.answered = -1
                return 0
            }
            if (pass.answered === requests) {
                Qt.callLater(__measureAgain)
                return pass.width
            }
            const items = control.contentModel.children
            const count = items.length
            let width = 0
            for (let i = 0; i < count; ++i) {
                const item = items[i]
                if (item && item.visible)
                    width = Math.max(width, item.implicitWidth)
            }
            pass.answered = requests
            pass.width = width
            return width
        }
        // The widest shown item of the menu, laid out by the list or not yet: the width
        // stands from the first frame on and does not grow as the list lays out or
        // scrolls (each growth sets the width of every item again). The list's own
        // contentWidth counts only the items made for actions.
        implicitWidth: __widestItem
        implicitHeight: contentHeight

        model: control.contentModel
        currentIndex: control.currentIndex
        highlightMoveDuration: 0
        // Key navigation is the menu's own: the list's would land on separators and
        // disabled items.
        keyNavigationWraps: true

        // Scrolls, and clips, only when the menu would not fit its window.
        // (The window's height read through the attached object: it compiles.)
        interactive: Window.window
                     ? contentHeight + control.topPadding + control.bottomPadding > Window.height
                     : false
        clip: interactive

        // A component: it reaches the menu through the document's context (Qt 6.4 cannot
        // bind components to it across documents).
        // qmllint disable unqualified
        highlight: Impl.ListViewHighlight {
            currentIndex: control.currentIndex
            count: control.count
            alwaysCurveCorners: true
        }
        // qmllint enable unqualified

        T.ScrollBar.vertical: ScrollBar {}

        // The pointer leaving a highlighted plain item takes the highlight along; an
        // item that opens a submenu keeps it.
        Connections {
            // Read through a typed property: a local variable holding an object is
            // mistaken for a value type by Qt 6.4's compiler.
            readonly property ListView list: control.contentItem as ListView
            readonly property T.MenuItem menuItem: list ? list.currentItem as T.MenuItem : null

            target: list ? list.currentItem : null
            ignoreUnknownSignals: true

            function onHoveredChanged() {
                if (menuItem && menuItem.highlighted && !menuItem.subMenu && !menuItem.hovered)
                    control.currentIndex = -1
            }
        }
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.InCubic
            }
        }
    }

    background: Impl.StandardRectangle {
        implicitWidth: Tessaro.Units.gridUnit * 8
        implicitHeight: Impl.Units.mediumControlHeight
        radius: Impl.Units.smallRadius
        color: Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()

        // A menu drawn in its window's overlay casts a shadow; one shown in a window of its
        // own would have it cut off at the window's edges. Before Qt 6.8 every menu is
        // drawn in the overlay.
        Impl.LargeShadow {
            // Popup.Item is 0.
            visible: !("popupType" in control) || control["popupType"] === 0 // qmllint disable
            radius: (parent as Rectangle).radius
        }
    }
}
