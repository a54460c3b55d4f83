import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The three icon-and-label content types on template controls: what they copy from the
// control, the room they make for indicator, icon and arrow, the first layout without
// animation, the focus underline and the shortcut label.
TestCase {
    id: testCase
    name: "IconLabelContent"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // A check-box-like control whose indicator the test places.
    Component {
        id: checkComponent
        T.CheckBox {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            spacing: 6
            text: "Check"
            property real indicatorX: 0
            property bool indicatorShown: true
            property real indicatorWidth: 16
            indicator: Rectangle {
                x: control.indicatorX
                width: control.indicatorWidth
                height: 16
                visible: control.indicatorShown
            }
            contentItem: Impl.IconLabelContent {
                control: control
                horizontalPadding: 3
            }
        }
    }

    Component {
        id: noIndicatorComponent
        T.Button {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            spacing: 6
            text: "Button"
            contentItem: Impl.IconLabelContent {
                control: control
                horizontalPadding: 3
            }
        }
    }

    Component {
        id: menuItemComponent
        T.MenuItem {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            spacing: 6
            text: "Item"
            property bool arrowShown: true
            property real arrowWidth: 10
            arrow: Rectangle {
                width: control.arrowWidth
                height: 10
                visible: control.arrowShown
            }
            contentItem: Impl.IconLabelContent {
                control: control
            }
        }
    }

    function test_indicatorRoom_data() {
        return [
            { tag: "indicator at the left", indicatorX: 0, mirrored: false, opposite: false, left: 25, right: 3 },
            { tag: "indicator at the right (trailing)", indicatorX: 184, mirrored: false, opposite: true, left: 3, right: 25 },
            { tag: "mirrored, indicator at the right (leading)", indicatorX: 184, mirrored: true, opposite: false, left: 25, right: 3 },
            { tag: "mirrored, indicator at the left (trailing)", indicatorX: 0, mirrored: true, opposite: true, left: 3, right: 25 },
            { tag: "mirrored, indicator centred", indicatorX: 92, mirrored: true, opposite: true, left: 3, right: 25 },
            { tag: "indicator centred", indicatorX: 92, mirrored: false, opposite: false, left: 25, right: 3 },
            { tag: "invisible indicator", indicatorX: 0, shown: false, mirrored: false, opposite: false, left: 3, right: 3 },
            { tag: "invisible indicator, reserved", indicatorX: 0, shown: false, reserve: true, mirrored: false, opposite: false, left: 3 + 13 + 6, right: 3 },
            { tag: "zero-width indicator", indicatorX: 0, width: 0, mirrored: false, opposite: false, left: 3, right: 3 },
            { tag: "zero-width indicator, reserved", indicatorX: 0, width: 0, reserve: true, mirrored: false, opposite: false, left: 22, right: 3 },
            { tag: "trailing invisible indicator, reserved", indicatorX: 184, shown: false, reserve: true, mirrored: false, opposite: true, left: 3, right: 22 },
            { tag: "visible indicator, reserve ignored", indicatorX: 0, reserve: true, mirrored: false, opposite: false, left: 25, right: 3 },
        ]
    }

    function test_indicatorRoom(data) {
        const control = createTemporaryObject(checkComponent, testCase, {
            indicatorX: data.indicatorX,
            indicatorShown: data.shown !== false,
            indicatorWidth: data.width !== undefined ? data.width : 16,
        })
        verify(control)
        control.LayoutMirroring.enabled = data.mirrored
        const content = control.contentItem
        content.reserveSpaceForIndicator = !!data.reserve
        compare(content.mirrored, data.mirrored)
        compare(content.oppositeSideIndicator, data.opposite, "opposite side")
        compare(content.leftPadding, data.left, "left padding")
        compare(content.rightPadding, data.right, "right padding")
        compare(content.topPadding, 0)
        compare(content.bottomPadding, 0)
    }

    // The inline content (check box, radio button, switch) keeps its indicator's room at the
    // side where the text starts, wherever the indicator happens to stand: finding the side
    // from positions that move while the control takes its implicit width would loop.
    Component {
        id: inlineCheckComponent
        T.CheckBox {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            spacing: 6
            text: "Check"
            property real indicatorX: 0
            indicator: Rectangle {
                x: control.indicatorX
                width: 16
                height: 16
            }
            contentItem: Impl.InlineIconLabelContent {
                control: control
                horizontalPadding: 3
            }
        }
    }

    function test_inlineIndicatorSide_data() {
        return [
            { tag: "indicator at the left", indicatorX: 0, mirrored: false, left: 25, right: 3 },
            { tag: "indicator at the right", indicatorX: 184, mirrored: false, left: 25, right: 3 },
            { tag: "mirrored, indicator at the right", indicatorX: 184, mirrored: true, left: 25, right: 3 },
            { tag: "mirrored, indicator at the left", indicatorX: 0, mirrored: true, left: 25, right: 3 },
        ]
    }

    function test_inlineIndicatorSide(data) {
        const control = createTemporaryObject(inlineCheckComponent, testCase, { indicatorX: data.indicatorX })
        verify(control)
        control.LayoutMirroring.enabled = data.mirrored
        const content = control.contentItem
        compare(content.mirrored, data.mirrored)
        compare(content.oppositeSideIndicator, false)
        compare([content.leftPadding, content.rightPadding], [data.left, data.right])
    }

    function test_noIndicator() {
        const control = createTemporaryObject(noIndicatorComponent, testCase)
        const content = control.contentItem
        compare(control.indicator, null)
        compare(content.oppositeSideIndicator, false)
        compare([content.leftPadding, content.rightPadding], [3, 3])
        content.reserveSpaceForIndicator = true
        compare([content.leftPadding, content.rightPadding], [22, 3])
        // No `arrow` member: never arrow room.
        content.reserveSpaceForArrow = true
        compare(content.rightPadding, 3)
    }

    function test_iconRoom() {
        const control = createTemporaryObject(noIndicatorComponent, testCase)
        const content = control.contentItem
        content.reserveSpaceForIcon = true
        compare(content.leftPadding, 3, "no icon width: no room")
        control.icon.width = 16
        compare(content.hasIcon, false)
        compare(content.leftPadding, 3 + 16 + 6, "room for the missing icon")
        control.icon.name = "arrow-down"
        compare(content.hasIcon, true)
        compare(content.leftPadding, 3, "an icon shows: no extra room")
        control.icon.name = ""
        content.reserveSpaceForIcon = false
        compare(content.leftPadding, 3)
    }

    function test_arrowRoom_data() {
        return [
            { tag: "visible arrow", shown: true, width: 10, reserve: false, right: 16 },
            { tag: "invisible arrow", shown: false, width: 10, reserve: false, right: 0 },
            { tag: "invisible arrow, reserved", shown: false, width: 10, reserve: true, right: 16 },
            { tag: "zero-width arrow, reserved", shown: true, width: 0, reserve: true, right: 0 },
        ]
    }

    function test_arrowRoom(data) {
        const control = createTemporaryObject(menuItemComponent, testCase,
                                              { arrowShown: data.shown, arrowWidth: data.width })
        const content = control.contentItem
        content.reserveSpaceForArrow = data.reserve
        compare(content.rightPadding, data.right)
        compare(content.leftPadding, 0)
    }

    function test_paddingProperties() {
        const control = createTemporaryObject(parentDefaultComponent, testCase)
        const content = control.contentItem
        compare([content.padding, content.horizontalPadding, content.verticalPadding], [0, 0, 0])
        content.padding = 4
        compare(content.horizontalPadding, 4)
        compare(content.verticalPadding, 4)
        compare([content.leftPadding, content.rightPadding, content.topPadding, content.bottomPadding], [4, 4, 4, 4])
        content.verticalPadding = 1
        compare([content.topPadding, content.bottomPadding], [1, 1])
    }

    // What the content copies from its control.
    function test_followsControl() {
        const control = createTemporaryObject(noIndicatorComponent, testCase)
        const content = control.contentItem
        control.icon.name = "arrow-down"
        control.icon.source = "file:///tmp/none.png"
        control.icon.width = 20
        control.icon.height = 18
        control.icon.color = "red"
        control.icon.cache = false
        compare(content.icon.name, "arrow-down")
        compare(content.icon.source, "file:///tmp/none.png")
        compare(content.icon.width, 20)
        compare(content.icon.height, 18)
        compare(content.icon.color, Qt.color("red"))
        compare(content.icon.cache, false)
        control.text = "Other"
        compare(content.text, "Other")
        control.font.pixelSize = 21
        compare(content.font.pixelSize, 21)
        control.spacing = 9
        compare(content.spacing, 9)
        control.display = T.AbstractButton.TextUnderIcon
        compare(content.display, Impl.IconLabelLayout.TextUnderIcon)
        verify(content.textUnderIcon)
        control.LayoutMirroring.enabled = true
        compare(content.mirrored, true)
        compare(content.alignment, Qt.AlignCenter)
        compare(content.color, content.Tessaro.Theme.textColor)
    }

    // The content's colours come from its own theme: a colour set given to the content item
    // (declared on a derived piece, or written from script) wins over the control's.
    Component {
        id: viewSetComponent
        T.Button {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            text: "<a href=\"x\">Link</a>"
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            contentItem: Impl.IconLabelContent {
                control: control
            }
        }
    }
    Component {
        id: selectionContentComponent
        T.Button {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            text: "<a href=\"x\">Link</a>"
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            contentItem: Impl.InlineIconLabelContent {
                control: control
                Tessaro.Theme.colorSet: Tessaro.Theme.Selection
                Tessaro.Theme.inherit: false
            }
        }
    }
    Component {
        id: setProbe
        Item {
            Tessaro.Theme.inherit: false
        }
    }

    function test_ownColourSet_data() {
        return [
            { tag: "inherits the control's", component: viewSetComponent, script: false, set: Tessaro.Theme.View },
            { tag: "set on a derived piece", component: selectionContentComponent, script: false, set: Tessaro.Theme.Selection },
            { tag: "set from script", component: viewSetComponent, script: true, set: Tessaro.Theme.Selection },
        ]
    }

    function test_ownColourSet(data) {
        const control = createTemporaryObject(data.component, testCase)
        const content = control.contentItem
        if (data.script) {
            content.Tessaro.Theme.inherit = false
            content.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        }
        const expected = createTemporaryObject(setProbe, testCase, { })
        expected.Tessaro.Theme.colorSet = data.set
        const other = createTemporaryObject(setProbe, testCase, { })
        other.Tessaro.Theme.colorSet = data.set === Tessaro.Theme.View ? Tessaro.Theme.Selection : Tessaro.Theme.View
        verify(!Qt.colorEqual(expected.Tessaro.Theme.textColor, other.Tessaro.Theme.textColor),
               "the View and Selection sets have different text colours")
        verify(!Qt.colorEqual(expected.Tessaro.Theme.linkColor, other.Tessaro.Theme.linkColor),
               "the View and Selection sets have different link colours")
        compare(control.Tessaro.Theme.colorSet, Tessaro.Theme.View)

        verify(Qt.colorEqual(content.color, expected.Tessaro.Theme.textColor),
               "text " + content.color + ", expected " + expected.Tessaro.Theme.textColor)
        const label = labelOf(content)
        verify(label)
        verify(Qt.colorEqual(label.color, expected.Tessaro.Theme.textColor), "label " + label.color)
        verify(Qt.colorEqual(label.linkColor, expected.Tessaro.Theme.linkColor),
               "link " + label.linkColor + ", expected " + expected.Tessaro.Theme.linkColor)

        // Back to the control's set: the colours follow at once.
        content.Tessaro.Theme.inherit = true
        verify(Qt.colorEqual(content.color, control.Tessaro.Theme.textColor), "inheriting again")
        verify(Qt.colorEqual(label.linkColor, control.Tessaro.Theme.linkColor), "link inheriting again")
    }

    Component {
        id: parentDefaultComponent
        T.Button {
            x: 10
            y: 10
            width: 120
            height: 30
            spacing: 5
            text: "From parent"
            contentItem: Impl.IconLabelContent {}
        }
    }

    // Without `control`, the content takes its parent control.
    function test_controlFromParent() {
        const control = createTemporaryObject(parentDefaultComponent, testCase)
        compare(control.contentItem.control, control)
        compare(control.contentItem.text, "From parent")
        compare(control.contentItem.spacing, 5)
    }

    function labelOf(content) {
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i].objectName === "labelItem")
                return content.children[i]
        }
        return null
    }

    function iconOf(content) {
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i].objectName === "iconItem")
                return content.children[i]
        }
        return null
    }

    Component {
        id: layoutComponent
        RowLayout {
            x: 10
            y: 10
            width: 300
            property alias button: control
            T.Button {
                id: control
                Layout.fillWidth: true
                text: "Short"
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                contentItem: Impl.IconLabelContent {
                    control: control
                }
            }
        }
    }

    // Created with content, a control shows it in place at once, also where the control
    // (or its layout) gives the content a size other than its implicit one only after the
    // layout's first layout; later changes move and fade.
    function test_firstLayoutWithoutAnimation_data() {
        return [
            { tag: "fixed width", component: noIndicatorComponent, path: [] },
            { tag: "in a RowLayout", component: layoutComponent, path: ["button"] },
        ]
    }

    function test_firstLayoutWithoutAnimation(data) {
        let control = createTemporaryObject(data.component, testCase, { })
        for (const step of data.path)
            control = control[step]
        control.text = "Short"
        const content = control.contentItem
        verify(content.width > content.implicitWidth, "sized by the control beyond its implicit width")
        const label = labelOf(content)
        verify(label)
        compare(label.firstLayoutCompleted, true)
        compare(label.x, content.labelRect.x, "in place without animating")
        compare(label.y, content.labelRect.y)
        compare(label.opacity, 1)
        compare(label.text, "Short")
        compare(label.elide, Text.ElideRight)
        compare(label.linkColor, label.Tessaro.Theme.linkColor)
        compare(label.visible, true)
        waitForRendering(content)
        compare(label.x, content.labelRect.x, "still in place after the first frame")

        // From then on the label slides to a new place.
        verify(Tessaro.Units.shortDuration > 0)
        tryVerify(() => label.__settled)
        control.text = "A much longer text"
        const target = content.labelRect.x
        verify(Math.abs(label.x - target) > 1, "the label animates toward " + target + " from " + label.x)
        tryCompare(label, "x", target, 1000)
    }

    // Items destroyed before their animations were enabled leave nothing behind.
    function test_destroyedRightAfterCreation() {
        const control = createTemporaryObject(noIndicatorComponent, testCase, { text: "Gone" })
        control.destroy()
        wait(20)
    }

    // Controls made in one turn of the event loop settle together in the next; one destroyed
    // before that turn keeps none of the others from settling, and a settled one glides.
    function test_settleTogether_data() {
        return [
            { tag: "none destroyed", destroyed: -1 },
            { tag: "first destroyed", destroyed: 0 },
            { tag: "middle destroyed", destroyed: 2 },
            { tag: "last destroyed", destroyed: 4 },
        ]
    }

    function test_settleTogether(data) {
        const controls = []
        for (let i = 0; i < 5; ++i)
            controls.push(createTemporaryObject(noIndicatorComponent, testCase, { text: "Row " + i }))
        for (const control of controls)
            compare(labelOf(control.contentItem).__settled, false, "settled in the turn it was made")
        if (data.destroyed >= 0)
            controls.splice(data.destroyed, 1)[0].destroy()
        for (const control of controls)
            tryVerify(() => labelOf(control.contentItem).__settled)
        verify(Tessaro.Units.shortDuration > 0)
        const control = controls[controls.length - 1]
        const label = labelOf(control.contentItem)
        control.text = "A much longer text than before"
        const target = control.contentItem.labelRect.x
        verify(Math.abs(label.x - target) > 1, "glides toward " + target + " from " + label.x)
        tryCompare(label, "x", target, 1000)
    }

    Component {
        id: alignedComponent
        T.Button {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            property int contentAlignment: Qt.AlignLeft | Qt.AlignVCenter
            contentItem: Impl.IconLabelContent {
                control: control
                alignment: control.contentAlignment
            }
        }
    }

    // The label takes the layout's alignment and font however late it is made, and
    // keeps the values handed over at its creation (its own defaults do not win).
    function test_labelMadeLater_data() {
        return [
            { tag: "text at creation", text: "Made" },
            { tag: "text afterwards", text: "" },
        ]
    }

    function test_labelMadeLater(data) {
        const control = createTemporaryObject(alignedComponent, testCase, { text: data.text })
        const content = control.contentItem
        if (data.text === "") {
            compare(labelOf(content), null)
            control.font.pixelSize = 19
            control.text = "Later"
        }
        const label = labelOf(content)
        verify(label)
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.verticalAlignment, Text.AlignVCenter)
        compare(label.font, content.font)
        compare(label.color, content.color)
        compare(label.text, control.text)
        compare(content.labelRect.x, 0, "placed by the layout's alignment")
        control.contentAlignment = Qt.AlignRight | Qt.AlignBottom
        compare(label.horizontalAlignment, Text.AlignRight)
        compare(label.verticalAlignment, Text.AlignBottom)
    }

    function test_iconItem() {
        const control = createTemporaryObject(noIndicatorComponent, testCase)
        const content = control.contentItem
        compare(iconOf(content), null)
        // An icon set after the first layout never animates in.
        control.icon.name = "no-such-icon-anywhere"
        const icon = iconOf(content)
        verify(icon)
        compare(icon.firstLayoutCompleted, false)
        compare(icon.visible, icon.valid, "shown only when it could be resolved")
    }

    // A control created with an icon: its icon item is made with the control's size, colour
    // and caching, whichever of name and source names the icon.
    function test_iconItemAtCreation_data() {
        return [
            { tag: "name", props: { "icon.name": "no-such-icon-anywhere" }, source: "no-such-icon-anywhere" },
            { tag: "source", props: { "icon.source": "qrc:/no/such/icon.png" }, source: "qrc:/no/such/icon.png" },
        ]
    }
    function test_iconItemAtCreation(data) {
        const props = Object.assign({ "icon.width": 22, "icon.height": 18, "icon.color": "#ff0000",
                                      "icon.cache": false }, data.props)
        const control = createTemporaryObject(noIndicatorComponent, testCase, props)
        const icon = iconOf(control.contentItem)
        verify(icon)
        compare(String(icon.source), data.source)
        compare(icon.implicitWidth, 22)
        compare(icon.implicitHeight, 18)
        compare(icon.color, Qt.color("#ff0000"))
        compare(icon.cache, false)
        control.icon.width = 30
        compare(icon.implicitWidth, 30)
    }

    Component {
        id: inlineComponent
        T.CheckBox {
            id: control
            x: 10
            y: 10
            width: 200
            height: 30
            text: "Inline"
            indicator: null
            contentItem: Impl.InlineIconLabelContent {
                control: control
            }
        }
    }

    function underlineOf(content) {
        for (let i = 0; i < content.children.length; ++i) {
            if (content.children[i].objectName !== "labelItem" && content.children[i].objectName !== "iconItem")
                return content.children[i]
        }
        return null
    }

    function test_focusUnderline() {
        const control = createTemporaryObject(inlineComponent, testCase)
        const content = control.contentItem
        const holder = underlineOf(content)
        verify(holder)
        compare(holder.item, null, "no underline without visual focus")
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.visualFocus)
        const underline = holder.item
        verify(underline, "an underline with visual focus")
        compare(underline.visible, true)
        const r = content.labelRect
        verify(r.width > 0)
        compare(holder.z, -1)
        // Where the underline shows, in the content's coordinates.
        const rect = underline.mapToItem(content, 0, 0, underline.width, underline.height)
        compare(rect.x, r.x)
        compare(rect.width, r.width)
        compare(rect.height, Impl.Units.focusUnderlineThickness)
        compare(rect.y, r.y + r.height - 1)
        compare(underline.color, content.Tessaro.Theme.focusColor)
        control.text = "A longer label"
        compare(underline.width, content.labelRect.width, "follows the label")
        control.forceActiveFocus(Qt.MouseFocusReason)
        testCase.forceActiveFocus()
        compare(holder.item, null, "gone with the focus")
    }

    Component {
        id: shortcutComponent
        T.MenuItem {
            id: control
            x: 10
            y: 10
            width: 300
            height: 30
            spacing: 6
            property int triggerCount: 0
            action: T.Action {
                text: "Save"
                shortcut: "Ctrl+K"
                onTriggered: control.triggerCount++
            }
            contentItem: Impl.IconLabelShortcutContent {
                control: control
                horizontalPadding: 4
            }
        }
    }

    property bool initialShowShortcuts

    function initTestCase() {
        initialShowShortcuts = Application.styleHints.showShortcutsInContextMenus
    }

    function cleanup() {
        Application.styleHints.showShortcutsInContextMenus = initialShowShortcuts
    }

    function test_shortcutShown_data() {
        return [
            { tag: "shown", hints: true, action: true, shortcut: "Ctrl+K", display: T.AbstractButton.TextBesideIcon, active: true },
            { tag: "platform hides shortcuts", hints: false, action: true, shortcut: "Ctrl+K", display: T.AbstractButton.TextBesideIcon, active: false },
            { tag: "no action", hints: true, action: false, shortcut: "", display: T.AbstractButton.TextBesideIcon, active: false },
            { tag: "action without shortcut", hints: true, action: true, shortcut: undefined, display: T.AbstractButton.TextBesideIcon, active: false },
            { tag: "icon only", hints: true, action: true, shortcut: "Ctrl+K", display: T.AbstractButton.IconOnly, active: false },
            { tag: "text only", hints: true, action: true, shortcut: "Ctrl+K", display: T.AbstractButton.TextOnly, active: true },
        ]
    }

    function test_shortcutShown(data) {
        Application.styleHints.showShortcutsInContextMenus = data.hints
        const control = createTemporaryObject(shortcutComponent, testCase, { display: data.display })
        if (!data.action)
            control.action = null
        else if (data.shortcut === undefined)
            control.action.shortcut = undefined
        const content = control.contentItem
        const loader = content.children[0]
        verify(loader.sourceComponent)
        compare(loader.active, data.active)
        compare(loader.item !== null, data.active, "an inactive loader holds no label")
        if (data.active)
            compare(loader.item.text, "Ctrl+K")
    }

    function test_shortcutPlacement() {
        Application.styleHints.showShortcutsInContextMenus = true
        const control = createTemporaryObject(shortcutComponent, testCase)
        const content = control.contentItem
        const loader = content.children[0]
        const label = loader.item
        verify(label)
        compare(label.horizontalAlignment, Text.AlignRight)
        compare(label.verticalAlignment, Text.AlignVCenter)
        compare(label.font, content.font)
        compare(label.color, content.color)
        compare(loader.y, content.labelRect.y)
        // Its own room in the trailing padding, beyond the content's own padding: the
        // content is as much wider.
        verify(loader.width > 0)
        compare(loader.width, loader.implicitWidth)
        compare(label.width, loader.width)
        compare(content.rightPadding, content.horizontalPadding + content.spacing + loader.width)
        compare(loader.x, content.width - loader.width - content.horizontalPadding)
        control.LayoutMirroring.enabled = true
        compare(loader.x, content.horizontalPadding)
        control.LayoutMirroring.enabled = false

        // Squeezed: the label gives way; it never runs under the shortcut.
        control.width = content.implicitWidth - 20
        compare(loader.width, loader.implicitWidth)
        tryVerify(() => content.labelRect.x + content.labelRect.width + content.spacing <= loader.x,
                  1000, `label ${content.labelRect.x}+${content.labelRect.width}, shortcut at ${loader.x}`)
    }

    // The label only renders the sequence: the action still gets its key.
    function test_shortcutKeepsWorking() {
        Application.styleHints.showShortcutsInContextMenus = true
        const control = createTemporaryObject(shortcutComponent, testCase)
        verify(control.contentItem.children[0].item)
        control.forceActiveFocus()
        keyClick(Qt.Key_K, Qt.ControlModifier)
        compare(control.triggerCount, 1)
    }
}
