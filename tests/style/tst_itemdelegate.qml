import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// ItemDelegate and SwipeDelegate: insets, tablet mode, colours, tool tip, swiping.
TestCase {
    id: testCase
    name: "ItemDelegate"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: delegateComponent
        ItemDelegate {
            x: 20
            y: 20
            width: 200
            text: "Row"
        }
    }
    Component {
        id: swipeComponent
        SwipeDelegate {
            x: 20
            y: 20
            width: 200
            text: "Swipe me"
            swipe.right: Rectangle {
                width: 60
                height: parent.height
                anchors.right: parent.right
                color: "#ff00ff"
            }
        }
    }
    Component {
        id: tableComponent
        TableView {
            x: 20
            y: 20
            width: 300
            height: 200
            model: 3
            delegate: ItemDelegate {
                implicitWidth: 100
                text: "Cell " + index
            }
        }
    }
    // An eliding label that reports truncation, as an application might supply.
    Component {
        id: elidingContent
        Text {
            elide: Text.ElideRight
        }
    }
    // An application's own content items that are not text: one reports truncation, the
    // other has no such member at all.
    Component {
        id: flaggedContent
        Item { property bool truncated: true }
    }
    Component {
        id: plainContent
        Item {}
    }
    Component { id: indicatorComponent; Item { implicitWidth: 24; implicitHeight: 12 } }
    Component {
        id: hoverOff
        Control { hoverEnabled: false }
    }

    property bool savedTabletMode
    property font savedFont

    function init() {
        savedTabletMode = Tessaro.Settings.tabletMode
        savedFont = Qt.application.font
    }
    function cleanup() {
        Tessaro.Settings.tabletMode = savedTabletMode
        SolvaneTest.setApplicationFont(savedFont)
    }

    function test_metrics() {
        const control = createTemporaryObject(delegateComponent, testCase)
        compare(control.hoverEnabled, true)
        compare(control.spacing, Tessaro.Units.smallSpacing)
        compare(control.icon.width, Tessaro.Units.iconSizes.smallMedium)
        compare(control.icon.height, Tessaro.Units.iconSizes.smallMedium)
        compare(control.horizontalPadding, 2 * Tessaro.Units.smallSpacing)
        compare(control.leftPadding, control.horizontalPadding)
        compare(control.rightPadding, control.horizontalPadding)
        compare(control.topPadding, Tessaro.Units.mediumSpacing)
        compare(control.bottomPadding, Tessaro.Units.mediumSpacing)
        compare(control.contentItem.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        // The background fills the whole delegate despite the insets.
        compare(control.background.x, 0)
        compare(control.background.y, 0)
        compare(control.background.width, control.width)
        compare(control.background.height, control.height)
        // No mnemonic.
        for (let i = 0; i < control.data.length; ++i)
            verify(!(control.data[i] instanceof Shortcut))
    }

    // Hover is on whatever the surroundings say.
    function test_hoverForced() {
        const parentControl = createTemporaryObject(hoverOff, testCase)
        const control = delegateComponent.createObject(parentControl)
        compare(control.hoverEnabled, true)
    }

    function test_insets_data() {
        return [
            { tag: "padding 6", padding: 6, top: 3, bottom: 3 },
            { tag: "padding 5", padding: 5, top: 3, bottom: 2 },
            { tag: "padding 8", padding: 8, top: 4, bottom: 4 },
            { tag: "padding 7", padding: 7, top: 4, bottom: 3 },
        ]
    }
    function test_insets(data) {
        const control = createTemporaryObject(delegateComponent, testCase)
        control.verticalPadding = data.padding
        compare(control.topInset, data.top)
        compare(control.bottomInset, data.bottom)
        compare(control.topInset + control.bottomInset, data.padding)
        compare(control.leftInset, Tessaro.Units.smallSpacing)
        compare(control.rightInset, Tessaro.Units.smallSpacing)
    }

    function test_tableViewInsets() {
        const view = createTemporaryObject(tableComponent, testCase)
        tryVerify(() => view.itemAtCell(0, 0) !== null)
        const cell = view.itemAtCell(0, 0)
        compare(cell.TableView.view, view)
        compare(cell.leftInset, 0)
        compare(cell.rightInset, 0)
        compare(cell.topInset, 0)
        compare(cell.bottomInset, 0)
        compare(cell.horizontalPadding, 2 * Tessaro.Units.smallSpacing)
        compare(cell.topPadding, Tessaro.Units.mediumSpacing)
    }

    function test_tabletMode() {
        const control = createTemporaryObject(delegateComponent, testCase)
        Tessaro.Settings.tabletMode = false
        compare(control.topPadding, Tessaro.Units.mediumSpacing)
        Tessaro.Settings.tabletMode = true
        compare(control.topPadding, Tessaro.Units.largeSpacing)
        compare(control.bottomPadding, Tessaro.Units.largeSpacing)
        // The side paddings stay two small spacings.
        compare(control.leftPadding, 2 * Tessaro.Units.smallSpacing)
        compare(control.topInset, Math.ceil(Tessaro.Units.largeSpacing / 2))
    }

    function test_indicatorRoom_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "mirrored", mirrored: true }]
    }
    function test_indicatorRoom(data) {
        const control = createTemporaryObject(delegateComponent, testCase)
        control.LayoutMirroring.enabled = data.mirrored
        control.indicator = createTemporaryObject(indicatorComponent, testCase)
        const wide = control.horizontalPadding + 24 + control.spacing
        compare(control.leftPadding, data.mirrored ? control.horizontalPadding : wide)
        compare(control.rightPadding, data.mirrored ? wide : control.horizontalPadding)
    }

    // Text and icon turn to the highlighted text colour while highlighted or pressed.
    // With `ownSet`, the content item is given the Selection set of its own: its colours are
    // that set's, not the delegate's. (The highlighted text colour is the same in every set.)
    function test_contentColor_data() {
        return [
            { tag: "rest", state: "rest", role: "textColor" },
            { tag: "highlighted", state: "highlighted", role: "highlightedTextColor" },
            { tag: "pressed", state: "pressed", role: "highlightedTextColor" },
            { tag: "hovered", state: "hovered", role: "textColor" },
            { tag: "rest, content's own set", state: "rest", role: "textColor", ownSet: true },
            { tag: "hovered, content's own set", state: "hovered", role: "textColor", ownSet: true },
        ]
    }
    Component {
        id: setProbe
        Item { Tessaro.Theme.inherit: false }
    }
    function test_contentColor(data) {
        const control = createTemporaryObject(delegateComponent, testCase, { "icon.name": "document-open" })
        control.Tessaro.Theme.inherit = false
        control.Tessaro.Theme.colorSet = Tessaro.Theme.View
        if (data.ownSet) {
            control.contentItem.Tessaro.Theme.inherit = false
            control.contentItem.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
            const selection = createTemporaryObject(setProbe, testCase).Tessaro.Theme
            selection.colorSet = Tessaro.Theme.Selection
            verify(!Qt.colorEqual(selection[data.role], control.Tessaro.Theme[data.role]),
                   "the Selection and View sets differ in " + data.role)
            compare(control.contentItem.Tessaro.Theme.colorSet, Tessaro.Theme.Selection)
        }
        if (data.state === "highlighted")
            control.highlighted = true
        else if (data.state === "pressed")
            mousePress(control)
        else if (data.state === "hovered") {
            mouseMove(control, 10, 10)
            tryCompare(control, "hovered", true)
        }
        const content = control.contentItem
        const theme = createTemporaryObject(setProbe, testCase).Tessaro.Theme
        theme.colorSet = data.ownSet ? Tessaro.Theme.Selection : Tessaro.Theme.View
        const expected = theme[data.role]
        verify(Qt.colorEqual(content.color, expected), `${content.color} != ${expected}`)
        verify(Qt.colorEqual(content.icon.color, expected))
        if (data.state === "pressed")
            mouseRelease(control)
    }

    // The tool tip repeats the text, but only for a content item that reports truncation.
    function test_toolTip_data() {
        return [
            { tag: "style content, hovered", content: "style", tablet: false, input: "hover", shows: false },
            { tag: "truncated, hovered", content: "eliding", tablet: false, input: "hover", shows: true },
            { tag: "truncated, pressed outside tablet mode", content: "eliding", tablet: false, input: "press", shows: false },
            { tag: "truncated, pressed in tablet mode", content: "eliding", tablet: true, input: "press", shows: true },
            { tag: "truncated, hovered in tablet mode", content: "eliding", tablet: true, input: "hover", shows: false },
            { tag: "not truncated, hovered", content: "short", tablet: false, input: "hover", shows: false },
            { tag: "own item reporting truncation, hovered", content: "flagged", tablet: false, input: "hover", shows: true },
            { tag: "own item reporting truncation, pressed in tablet mode", content: "flagged", tablet: true, input: "press", shows: true },
            { tag: "own item without the member, hovered", content: "plain", tablet: false, input: "hover", shows: false },
            { tag: "own item without the member, pressed in tablet mode", content: "plain", tablet: true, input: "press", shows: false },
        ]
    }
    function test_toolTip(data) {
        Tessaro.Settings.tabletMode = data.tablet
        const control = createTemporaryObject(delegateComponent, testCase, {
            text: data.content === "short" ? "Hi" : "A row text that is far too long to fit into this narrow row",
            width: 120
        })
        compare(control.T.ToolTip.delay, Tessaro.Units.toolTipDelay)
        compare(control.T.ToolTip.text, control.text)
        if (data.content === "flagged" || data.content === "plain") {
            control.contentItem = createTemporaryObject(data.content === "flagged" ? flaggedContent : plainContent,
                                                        testCase)
        } else if (data.content !== "style") {
            const label = createTemporaryObject(elidingContent, testCase, { text: control.text })
            control.contentItem = label
            tryCompare(label, "truncated", data.content === "eliding")
        }
        // The attached tool tip reads as visible once its shared pop-up shows.
        const tip = control.T.ToolTip.toolTip
        if (!data.shows)
            control.T.ToolTip.delay = 50
        const start = Date.now()
        if (data.input === "hover") {
            mouseMove(control, 10, 10)
            tryCompare(control, "hovered", true)
        } else {
            mousePress(control)
        }
        if (data.shows) {
            wait(Tessaro.Units.toolTipDelay / 2)
            // The delay is a timer of the wall clock: a busy machine may have let it pass.
            verify(!tip.visible || Date.now() - start >= Tessaro.Units.toolTipDelay,
                   "not before the delay")
            tryCompare(tip, "opened", true, Tessaro.Units.toolTipDelay + 2000)
            verify(control.T.ToolTip.visible)
            compare(tip.text, control.text)
            compare(tip.parent, control)
            compare(tip.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        } else {
            wait(200)
            verify(!tip.visible)
            verify(!control.T.ToolTip.visible)
        }
        if (data.input === "press")
            mouseRelease(control)
        else
            mouseMove(testCase, testCase.width - 2, testCase.height - 2)
        // The condition ends: the tip goes.
        tryCompare(tip, "visible", false)
    }

    // SwipeDelegate.
    function test_swipeMetrics() {
        // At 11 pt the medium text padding differs from the medium spacing.
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pointSize: 11 }))
        verify(Impl.Units.mediumHorizontalPadding > Tessaro.Units.mediumSpacing)
        const control = createTemporaryObject(swipeComponent, testCase)
        compare(control.padding, Tessaro.Units.mediumSpacing)
        compare(control.spacing, Tessaro.Units.mediumSpacing)
        compare(control.icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(control.clip, true)
        compare(control.leftInset, 0)
        compare(control.topInset, 0)
        compare(control.contentItem.text, control.text)
        compare(control.contentItem.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        // With text and no icon both sides take the text padding.
        compare(control.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(control.rightPadding, Impl.Units.mediumHorizontalPadding)
    }

    function test_swipeKeepsTextColor() {
        const control = createTemporaryObject(swipeComponent, testCase)
        const content = control.contentItem
        control.highlighted = true
        verify(Qt.colorEqual(content.color, content.Tessaro.Theme.textColor))
        mousePress(control)
        verify(Qt.colorEqual(content.color, content.Tessaro.Theme.textColor))
        mouseRelease(control)
    }

    // A full open or close takes a third of a second at velocity 3, never instantly.
    function test_swipeSettles() {
        const control = createTemporaryObject(swipeComponent, testCase)
        control.swipe.open(SwipeDelegate.Right)
        verify(control.swipe.position > -1)
        // Qt Quick creates a transition's animations when it first runs.
        const anim = control.swipe.transition.animations[0]
        compare(anim.velocity, 3)
        compare(anim.easing.type, Easing.InOutCubic)
        tryCompare(control.swipe, "position", -1, 2000)
        control.swipe.close()
        verify(control.swipe.position < 0)
        tryCompare(control.swipe, "position", 0, 2000)
    }

    // Dragged sideways, nothing is drawn outside the row.
    function test_swipeClips() {
        const frame = createTemporaryObject(frameComponent, testCase)
        const control = frame.delegate
        const y = control.height / 2
        mousePress(control, control.width - 10, y)
        for (let dx = 10; dx <= 80; dx += 10)
            mouseMove(control, control.width - 10 - dx, y)
        verify(control.swipe.position < 0)
        const image = grabImage(frame)
        // Left of the row and below it only the frame's own colour shows.
        for (const p of [[2, frame.height / 2], [frame.width / 2, frame.height - 2], [frame.width - 2, frame.height / 2]])
            verify(Qt.colorEqual(image.pixel(p[0], p[1]), "#00ff00"), `pixel at ${p}: ${image.pixel(p[0], p[1])}`)
        mouseRelease(control, control.width - 90, y)
    }
    Component {
        id: frameComponent
        Rectangle {
            property alias delegate: swipe
            x: 10
            y: 10
            width: 260
            height: swipe.height + 40
            color: "#00ff00"
            SwipeDelegate {
                id: swipe
                x: 30
                y: 20
                width: 200
                text: "Swipe me"
                swipe.right: Rectangle {
                    width: 60
                    height: parent.height
                    anchors.right: parent.right
                    color: "#ff00ff"
                }
            }
        }
    }
}
