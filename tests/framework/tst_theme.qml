import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "Theme"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: treeComponent
        Item {
            id: root
            property alias child: child
            property alias leaf: leaf
            property alias holder: holder
            property alias popup: popup
            property alias inPopup: inPopup
            property alias plain: plain
            property alias reader: reader
            property int leafSet: leaf.Tessaro.Theme.colorSet
            property int plainSet: plain.Tessaro.Theme.colorSet
            property int inPopupSet: inPopup.Tessaro.Theme.colorSet
            width: 200
            height: 200
            Tessaro.Theme.colorSet: Tessaro.Theme.View

            QtObject {
                id: plain
            }
            Item {
                id: child
                Item {
                    id: leaf
                }
            }
            Item {
                id: holder
                Tessaro.Theme.colorSet: Tessaro.Theme.Tooltip
                Tessaro.Theme.inherit: false
                Popup {
                    id: popup
                    contentItem: Item {
                        Item {
                            id: inPopup
                        }
                    }
                }
            }
            Item {
                id: reader
                // One object reading another's theme.
                property int holderSet: holder.Tessaro.Theme.colorSet
            }
        }
    }

    Component {
        id: otherParentComponent
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.Selection
            Tessaro.Theme.inherit: false
        }
    }

    function test_inheritanceAlongTheTree() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(tree.child.Tessaro.Theme.inherit, true)
        tree.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        compare(tree.leafSet, Tessaro.Theme.Header)
        compare(tree.leaf.Tessaro.Theme.colorSet, Tessaro.Theme.Header)
    }

    function test_anIntermediateThemeTakesOver() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.leafSet, Tessaro.Theme.View)
        tree.child.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        tree.child.Tessaro.Theme.inherit = false
        compare(tree.leafSet, Tessaro.Theme.Button)
        tree.child.Tessaro.Theme.inherit = true
        compare(tree.leafSet, Tessaro.Theme.View)
    }

    function test_anyIntIsKept() {
        const tree = createTemporaryObject(treeComponent, testCase)
        tree.child.Tessaro.Theme.inherit = false
        tree.child.Tessaro.Theme.colorSet = -1
        compare(tree.child.Tessaro.Theme.colorSet, -1)
        compare(tree.leafSet, -1)
        tree.child.Tessaro.Theme.colorSet = 17
        compare(tree.leafSet, 17)
    }

    function test_reparenting() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const other = createTemporaryObject(otherParentComponent, testCase)
        compare(tree.leafSet, Tessaro.Theme.View)
        const spy = createTemporaryObject(signalSpyComponent, testCase,
                                          {target: tree.leaf.Tessaro.Theme, signalName: "colorSetChanged"})
        tree.child.parent = other
        compare(tree.leafSet, Tessaro.Theme.Selection)
        compare(spy.count, 1)
        tree.child.parent = tree
        compare(tree.leafSet, Tessaro.Theme.View)
    }

    // Many themed items under one unthemed container (a long repeater's delegates): as
    // they come and go in any order, the container's moves still reach exactly those left.
    Component {
        id: containerComponent
        Item {
            property alias container: container
            property alias repeater: repeater
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Item {
                id: container
                Repeater {
                    id: repeater
                    Item {
                        property int set: Tessaro.Theme.colorSet
                    }
                }
            }
        }
    }
    function test_manyItemsThroughOneContainer_data() {
        return [{tag: "few", count: 5}, {tag: "many", count: 60}]
    }
    function test_manyItemsThroughOneContainer(data) {
        const holder = createTemporaryObject(containerComponent, testCase)
        const other = createTemporaryObject(otherParentComponent, testCase)
        const repeater = holder.repeater
        repeater.model = data.count
        compare(repeater.count, data.count)
        const items = []
        for (let i = 0; i < data.count; ++i)
            items.push(repeater.itemAt(i))
        // Some leave: the first, the last, one in the middle, and every third moved out.
        const away = createTemporaryObject(otherParentComponent, testCase)
        const left = new Set([0, data.count - 1, Math.floor(data.count / 2)])
        for (let i = 1; i < data.count; i += 3)
            left.add(i)
        for (const i of left)
            items[i].parent = away
        for (let i = 0; i < data.count; ++i)
            compare(items[i].set, left.has(i) ? Tessaro.Theme.Selection : Tessaro.Theme.View, "item " + i)
        // The container moves: those still in it follow, the others stay.
        other.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        holder.container.parent = other
        for (let i = 0; i < data.count; ++i)
            compare(items[i].set, left.has(i) ? Tessaro.Theme.Selection : Tessaro.Theme.Header, "item " + i)
        // Back in, then the container goes with its items.
        for (const i of left)
            items[i].parent = holder.container
        holder.container.parent = holder
        for (let i = 0; i < data.count; ++i)
            compare(items[i].set, Tessaro.Theme.View, "item " + i)
        repeater.model = 0
        holder.container.destroy()
        wait(0)
        compare(holder.Tessaro.Theme.colorSet, Tessaro.Theme.View)
    }

    function test_plainObjectsFollowTheirParent() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.plainSet, Tessaro.Theme.View)
        tree.Tessaro.Theme.colorSet = Tessaro.Theme.Window
        compare(tree.plainSet, Tessaro.Theme.Window)
        compare(tree.plain.Tessaro.Theme.colorGroup, Tessaro.Theme.Active)
    }

    function test_popupContentFollowsTheItemHoldingThePopup() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.inPopupSet, Tessaro.Theme.Tooltip)
        tree.popup.open()
        tryCompare(tree.popup, "opened", true)
        compare(tree.inPopupSet, Tessaro.Theme.Tooltip)
        tree.holder.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        compare(tree.inPopupSet, Tessaro.Theme.Button)

        // Another holder: the content follows the popup's new parent item.
        const other = createTemporaryObject(otherParentComponent, testCase)
        tree.popup.parent = other
        compare(tree.inPopupSet, Tessaro.Theme.Selection)

        // A theme on the popup itself comes before its holder's.
        tree.popup.Tessaro.Theme.inherit = false
        tree.popup.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        compare(tree.inPopupSet, Tessaro.Theme.Header)
        tree.popup.close()
        tryCompare(tree.popup, "visible", false)
        compare(tree.inPopupSet, Tessaro.Theme.Header)
    }

    function test_oneObjectReadsAnothersTheme() {
        const tree = createTemporaryObject(treeComponent, testCase)
        compare(tree.reader.holderSet, Tessaro.Theme.Tooltip)
        tree.holder.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        compare(tree.reader.holderSet, Tessaro.Theme.Selection)
    }

    function test_colourGroupFollowsEnabled() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const theme = tree.leaf.Tessaro.Theme
        compare(theme.colorGroup, Tessaro.Theme.Active)
        const disabledText = theme.disabledTextColor
        tree.child.enabled = false
        compare(theme.colorGroup, Tessaro.Theme.Disabled)
        compare(tree.child.Tessaro.Theme.colorGroup, Tessaro.Theme.Disabled)
        // The Disabled group's text is what the Active group calls disabled text.
        compare(theme.textColor, disabledText)
        tree.child.enabled = true
        compare(theme.colorGroup, Tessaro.Theme.Active)
    }

    function test_oneNotificationPerChange() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const spy = createTemporaryObject(signalSpyComponent, testCase,
                                          {target: tree.leaf.Tessaro.Theme, signalName: "colorsChanged"})
        tree.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        compare(spy.count, 1)
        tree.child.enabled = false
        compare(spy.count, 2)
        // The same value again changes nothing.
        tree.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        compare(spy.count, 2)
    }

    function test_fontsAndFixedValues() {
        const tree = createTemporaryObject(treeComponent, testCase)
        const theme = tree.Tessaro.Theme
        compare(theme.defaultFont.family, Qt.application.font.family)
        compare(theme.defaultFont.pointSize, Qt.application.font.pointSize)
        verify(theme.frameContrast > 0 && theme.frameContrast < 1)
        compare(theme.useAlternateBackgroundColor, false)
        theme.useAlternateBackgroundColor = true
        compare(theme.useAlternateBackgroundColor, true)
    }

    Component {
        id: windowComponent
        Window {
            property alias inside: inside
            property int insideSet: inside.Tessaro.Theme.colorSet
            width: 50
            height: 50
            Tessaro.Theme.colorSet: Tessaro.Theme.Header
            Item {
                id: inside
            }
        }
    }

    Component {
        id: applicationWindowComponent
        ApplicationWindow {
            property alias inside: inside
            property alias inHeader: inHeader
            property int insideSet: inside.Tessaro.Theme.colorSet
            property int inHeaderSet: inHeader.Tessaro.Theme.colorSet
            width: 50
            height: 50
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            header: Item {
                id: inHeader
                implicitHeight: 10
            }
            Item {
                id: inside
            }
        }
    }

    function test_itemsFollowTheirWindow_data() {
        return [
            {tag: "Window", component: windowComponent, set: Tessaro.Theme.Header},
            {tag: "ApplicationWindow", component: applicationWindowComponent, set: Tessaro.Theme.View},
        ]
    }

    function test_itemsFollowTheirWindow(data) {
        const window = createTemporaryObject(data.component, testCase)
        compare(window.insideSet, data.set)
        window.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        compare(window.insideSet, Tessaro.Theme.Selection)
        if (window.inHeader !== undefined)
            compare(window.inHeaderSet, Tessaro.Theme.Selection)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
