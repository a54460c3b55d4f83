import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import QtQuick.Window
import SolvaneTest
import org.quarn.solvane.impl as Impl

// The tool tip: the attached one (as the item delegate relies on it) and the style's own
// width, position, colours, delay and closing rules.
TestCase {
    id: testCase
    name: "ToolTip"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: targetComponent
        Rectangle {
            x: 150
            y: 200
            width: 120
            height: 30
            color: "grey"
        }
    }

    function test_attached() {
        const target = createTemporaryObject(targetComponent, testCase)
        target.T.ToolTip.text = "Some help text"
        target.T.ToolTip.delay = 0
        target.T.ToolTip.visible = true
        const tip = target.T.ToolTip.toolTip
        verify(tip)
        tryCompare(tip, "opened", true)
        compare(tip.text, "Some help text")
        compare(tip.z, 999)
        compare(tip.timeout, -1)
        compare(tip.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        compare(tip.Tessaro.Theme.inherit, false)
        compare(tip.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                                 | T.Popup.CloseOnReleaseOutsideParent)
        // Centred above the item, a small spacing away.
        compare(tip.x, Math.round((target.width - tip.implicitWidth) / 2))
        compare(tip.y, -tip.implicitHeight - Tessaro.Units.smallSpacing)
        compare(tip.contentItem.wrapMode, Text.WordWrap)
        const enter = tip.enter.animations[0]
        compare(enter.duration, Tessaro.Units.shortDuration)
        compare(enter.easing.type, Easing.OutCubic)
        // No time-out of its own: it stays until its condition ends.
        wait(Tessaro.Units.shortDuration + 100)
        verify(tip.visible)
        target.T.ToolTip.visible = false
        tryCompare(tip, "visible", false)
        const exit = tip.exit.animations[0]
        compare(exit.duration, Tessaro.Units.shortDuration)
        compare(exit.easing.type, Easing.InCubic)
    }

    // Colours of a shown tool tip: text, fill and border in the tool tip's set, in the
    // disabled look when it is disabled; the border is that set's separator colour.
    Component {
        id: tipComponent
        ToolTip {
            text: "Coloured"
            delay: 0
        }
    }
    Component {
        id: setReference
        Item {
            Tessaro.Theme.inherit: false
        }
    }
    function test_colours_data() {
        return [
            { tag: "tooltip set", set: Tessaro.Theme.Tooltip, enabled: true, ratio: 0.2 },
            { tag: "tooltip set disabled", set: Tessaro.Theme.Tooltip, enabled: false, ratio: 0.2 },
            { tag: "view set", set: Tessaro.Theme.View, enabled: true, ratio: 0.2 },
            { tag: "button set", set: Tessaro.Theme.Button, enabled: true, ratio: 0.3 },
            { tag: "selection set", set: Tessaro.Theme.Selection, enabled: true, ratio: -1 },
        ]
    }
    function test_colours(data) {
        const target = createTemporaryObject(targetComponent, testCase)
        const tip = createTemporaryObject(tipComponent, target)
        const reference = createTemporaryObject(setReference, testCase, { enabled: data.enabled })
        reference.Tessaro.Theme.colorSet = data.set
        tip.Tessaro.Theme.colorSet = data.set
        tip.enabled = data.enabled
        tip.open()
        tryCompare(tip, "opened", true)
        const theme = reference.Tessaro.Theme
        const text = tip.contentItem, bg = tip.background
        verify(Qt.colorEqual(text.color, theme.textColor), `text ${text.color} != ${theme.textColor}`)
        verify(Qt.colorEqual(bg.color, theme.backgroundColor), `fill ${bg.color} != ${theme.backgroundColor}`)
        const border = data.ratio < 0 ? theme.focusColor
                     : Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, data.ratio)
        verify(Qt.colorEqual(bg.border.color, border), `border ${bg.border.color} != ${border}`)
        // The text keeps its colours when an application hides the background.
        bg.visible = false
        verify(Qt.colorEqual(text.color, theme.textColor), `bare text ${text.color} != ${theme.textColor}`)
        tip.close()
        tryCompare(tip, "visible", false)
    }

    // With animations off the tip shows at once, fully opaque, and goes at once.
    function test_animationsOff() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        try {
            const target = createTemporaryObject(targetComponent, testCase)
            const tip = createTemporaryObject(tipComponent, target, { text: "At once", parent: target })
            tip.open()
            tryCompare(tip, "opened", true)
            compare(tip.opacity, 1)
            compare(tip.background.parent.opacity, 1)
            tip.close()
            tryCompare(tip, "visible", false)
        } finally {
            SolvaneTest.setFrameworkDurations(50, 100, 200, 400)
        }
    }

    function test_delay() {
        const target = createTemporaryObject(targetComponent, testCase)
        target.T.ToolTip.text = "Later"
        target.T.ToolTip.delay = 300
        const start = Date.now()
        target.T.ToolTip.visible = true
        const tip = target.T.ToolTip.toolTip
        wait(100)
        // The delay is a timer of the wall clock: a busy machine may have let it pass.
        verify(!tip.visible || Date.now() - start >= 300, "shown after " + (Date.now() - start) + " ms")
        tryCompare(tip, "visible", true, 2000)
        target.T.ToolTip.visible = false
        tryCompare(tip, "visible", false)
    }

    function sameColor(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               `${what}: got ${actual}, expected ${e}`)
    }

    // The first line of the text as a plain Text lays it out in the tool tip's font.
    Component {
        id: referenceText
        Text {
            visible: false
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 1
        }
    }
    function firstLineWidth(tip, text, width) {
        const ref = createTemporaryObject(referenceText, testCase,
                                          { text: text, font: tip.font, width: width })
        return ref.contentWidth
    }

    function test_preferredWidth() {
        const tip = createTemporaryObject(tipComponent, testCase)
        compare(tip.__preferredWidth, Screen.pixelDensity * 63.5 * Screen.devicePixelRatio)
        verify(tip.__preferredWidth > 0)
    }

    // The width: the first line at the preferred width, rounded up, plus one.
    function test_width_data() {
        const sentences = "Opens the document in a new window, keeping the current one as it is, "
                        + "so that both can be compared side by side before anything is saved."
        return [
            { tag: "one line", text: "Open a document", wraps: false },
            { tag: "several sentences", text: sentences, wraps: true },
            { tag: "one long word", text: "Donaudampfschifffahrtsgesellschaftskapitaenskajuetenschluessel",
              wraps: false },
        ]
    }
    function test_width(data) {
        const tip = createTemporaryObject(tipComponent, testCase, { text: data.text })
        // A narrow preferred width, so that the long cases exceed it on any screen.
        tip.__preferredWidth = 200
        const first = firstLineWidth(tip, data.text, 200)
        compare(tip.contentWidth, Math.ceil(first) + 1)
        compare(tip.implicitWidth, Math.max(tip.contentWidth + 2 * Impl.Units.mediumHorizontalPadding,
                                            Impl.Units.mediumControlHeight))
        compare(tip.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(tip.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(tip.topPadding, Tessaro.Units.mediumSpacing)
        compare(tip.bottomPadding, Tessaro.Units.mediumSpacing)
        const target = createTemporaryObject(targetComponent, testCase)
        tip.parent = target
        tip.open()
        tryCompare(tip, "opened", true)
        const label = tip.contentItem
        compare(label.width, tip.contentWidth)
        if (data.wraps) {
            verify(first <= 200)
            verify(label.lineCount > 1, "wrapped into " + label.lineCount + " lines")
            compare(tip.implicitHeight, label.implicitHeight + 2 * Tessaro.Units.mediumSpacing)
        } else {
            compare(label.lineCount, 1)
            // Nothing is cut: the whole text lies within the label.
            verify(label.contentWidth <= label.width, `${label.contentWidth} > ${label.width}`)
            if (data.tag === "one long word")
                verify(first > 200)
        }
        tip.close()
        tryCompare(tip, "visible", false)
    }

    // Rounded up, not to the nearest: a first line of fractional width gets the next whole
    // number, plus one.
    function test_widthRoundsUp() {
        const tip = createTemporaryObject(tipComponent, testCase)
        const candidates = ["Save", "Save as", "Print", "Copy the selection", "Reload", "Undo typing",
                            "Close tab", "Zoom in", "Find next", "Paste", "Bookmark this page"]
        let text = ""
        for (const t of candidates) {
            const w = firstLineWidth(tip, t, tip.__preferredWidth)
            if (w % 1 > 0 && w % 1 < 0.5) {
                text = t
                break
            }
        }
        verify(text !== "", "a text of fractional width below the half")
        tip.text = text
        const w = firstLineWidth(tip, text, tip.__preferredWidth)
        compare(tip.contentWidth, Math.floor(w) + 2)
    }

    function test_emptyText() {
        const tip = createTemporaryObject(tipComponent, testCase, { text: "" })
        compare(tip.contentWidth, 1)
        compare(tip.implicitWidth, Math.max(Impl.Units.mediumControlHeight,
                                            1 + 2 * Impl.Units.mediumHorizontalPadding))
        compare(tip.background.implicitWidth, Impl.Units.mediumControlHeight)
        compare(tip.background.implicitHeight, Impl.Units.mediumControlHeight)
    }

    // The label keeps the automatic format, as a plain label does: markup is painted as
    // markup, plain text (also text with a lone "<") as it is. The measuring text follows the
    // label's format, so the width rule measures what is painted.
    Component {
        id: autoReference
        Text {
            visible: false
            wrapMode: Text.WordWrap
            maximumLineCount: 1
        }
    }
    function test_textFormat_data() {
        return [
            { tag: "bold markup", text: "<b>Bold</b> tip", shown: "Bold tip", rich: true },
            { tag: "entity and italics", text: "<i>Fish</i> &amp; chips", shown: "Fish & chips", rich: true },
            { tag: "plain", text: "Open a document", shown: "Open a document", rich: false },
            { tag: "plain with a comparison", text: "Needs a < b", shown: "Needs a < b", rich: false },
        ]
    }
    function test_textFormat(data) {
        const tip = createTemporaryObject(tipComponent, testCase, { text: data.text })
        const label = tip.contentItem
        verify(label instanceof Label)
        compare(label.textFormat, Text.AutoText)
        const measure = label.children[0]
        compare(measure.visible, false)
        compare(measure.textFormat, label.textFormat)
        compare(measure.text, data.text)
        // One line within the preferred width: the measured first line is the label's whole
        // unwrapped width, and the tip's width rule follows it.
        verify(label.implicitWidth < tip.__preferredWidth)
        compare(label.implicitWidth, measure.contentWidth)
        compare(tip.contentWidth, Math.ceil(measure.contentWidth) + 1)
        const reference = createTemporaryObject(autoReference, testCase,
                                                { text: data.text, font: tip.font, width: tip.__preferredWidth })
        compare(measure.contentWidth, reference.contentWidth)

        const target = createTemporaryObject(targetComponent, testCase)
        tip.parent = target
        tip.open()
        tryCompare(tip, "opened", true)
        compare(label.text, data.text)
        compare(label.width, tip.contentWidth)
        if (data.rich) {
            // The tags take no room: far narrower than the text with its tags as characters.
            const literal = firstLineWidth(tip, data.text, 1000)
            verify(label.contentWidth < literal - firstLineWidth(tip, "<b>", 1000),
                   `${label.contentWidth} vs ${literal}`)
        } else {
            compare(label.contentWidth, firstLineWidth(tip, data.shown, 1000))
        }
        compare(label.lineCount, 1)
        tip.close()
        tryCompare(tip, "visible", false)
    }

    // Bold markup paints bold: the tip with "<b>" is wider than the same words plain, and its
    // text width is that of the words in a bold font.
    Component {
        id: boldReference
        Text {
            visible: false
            textFormat: Text.PlainText
        }
    }
    function test_boldMarkupPaintsBold() {
        const tip = createTemporaryObject(tipComponent, testCase, { text: "<b>Boldly</b>" })
        const plain = createTemporaryObject(tipComponent, testCase, { text: "Boldly" })
        const bold = createTemporaryObject(boldReference, testCase, { text: "Boldly", font: tip.font })
        bold.font.bold = true
        verify(bold.contentWidth > plain.contentItem.implicitWidth)
        compare(tip.contentItem.implicitWidth, bold.contentWidth)
    }

    // An application's own content item: the tool tip is sized to it, the text inside.
    Component {
        id: replacedContent
        ToolTip {
            property alias ownText: ownText
            text: "Replaced by the application's own content"
            contentItem: Text {
                id: ownText
                text: "Replaced by the application's own content"
            }
        }
    }
    Component {
        id: replacedByItem
        ToolTip {
            text: "Replaced"
            contentItem: Item { implicitWidth: 120; implicitHeight: 40 }
        }
    }
    function test_replacedContent_data() {
        return [
            { tag: "text", component: replacedContent },
            { tag: "item of 120 x 40", component: replacedByItem, width: 120, height: 40 },
        ]
    }
    function test_replacedContent(data) {
        const tip = createTemporaryObject(data.component, testCase)
        const content = tip.contentItem
        const w = data.width || content.implicitWidth
        verify(w > 100)
        compare(tip.implicitContentWidth, w)
        compare(tip.contentWidth, w)
        compare(tip.implicitWidth, w + tip.leftPadding + tip.rightPadding)
        if (data.height)
            compare(tip.implicitHeight, data.height + tip.topPadding + tip.bottomPadding)
        tip.open()
        tryCompare(tip, "opened", true)
        compare(content.width, w)
        // A longer text widens the tip with it.
        if (tip.ownText) {
            tip.ownText.text += ", longer"
            verify(tip.contentWidth > w)
            compare(content.width, tip.contentWidth)
        }
        tip.close()
        tryCompare(tip, "visible", false)
    }

    // Centred with halves rounded upward, the small spacing above the parent; without a
    // parent item at x 0.
    function test_position_data() {
        return [
            { tag: "61 over 100", parentWidth: 100, width: 61, x: 20 },
            { tag: "61 over 60", parentWidth: 60, width: 61, x: 0 },
            { tag: "40 over 100", parentWidth: 100, width: 40, x: 30 },
        ]
    }
    function test_position(data) {
        const target = createTemporaryObject(targetComponent, testCase, { width: data.parentWidth })
        const tip = createTemporaryObject(tipComponent, target, { text: "Tip", parent: target })
        tip.implicitWidth = data.width
        tip.open()
        tryCompare(tip, "opened", true)
        compare(tip.x, data.x)
        compare(tip.background.mapToItem(target, 0, 0).x, data.x)
        // Its bottom edge a small spacing above the parent's top edge.
        const bottom = tip.background.mapToItem(target, 0, tip.background.height).y
        compare(bottom, -Tessaro.Units.smallSpacing)
        tip.close()
        tryCompare(tip, "visible", false)
    }
    function test_noParent() {
        const tip = createTemporaryObject(tipComponent, null, { text: "Tip" })
        compare(tip.parent, null)
        compare(tip.x, 0)
    }

    Component { id: plainTip; ToolTip {} }
    function test_background() {
        const tip = createTemporaryObject(plainTip, testCase, { text: "Background" })
        const bg = tip.background
        compare(bg.radius, Impl.Units.smallRadius)
        compare(bg.border.width, Impl.Units.smallBorder)
        compare(tip.delay, Tessaro.Units.toolTipDelay)
        // The large shadow, rounded like the background, exists only while shown.
        const shadow = bg.children[0]
        verify(shadow instanceof Loader)
        compare(shadow.radius, bg.radius)
        const target = createTemporaryObject(targetComponent, testCase)
        tip.parent = target
        tip.open()
        tryCompare(tip, "opened", true)
        verify(shadow.item)
        compare(shadow.item.shadow.size, 15)
        compare(shadow.item.shadow.yOffset, 3)
        tip.close()
        tryCompare(tip, "visible", false)
        compare(shadow.item, null)
    }

    // Escape and a press outside the parent close it; a press on the parent does not.
    function test_closing_data() {
        return [
            { tag: "escape", key: Qt.Key_Escape, closes: true },
            { tag: "press outside", at: [20, 20], closes: true },
            { tag: "press on the parent", at: [160, 215], closes: false },
        ]
    }
    function test_closing(data) {
        const target = createTemporaryObject(targetComponent, testCase)
        const tip = createTemporaryObject(tipComponent, target, { text: "Closing", parent: target })
        tip.open()
        tryCompare(tip, "opened", true)
        // Escape reaches a pop-up that has the focus; a tool tip takes none of its own.
        if (data.key) {
            tip.forceActiveFocus()
            keyClick(data.key)
        } else {
            mouseClick(testCase, data.at[0], data.at[1])
        }
        if (data.closes) {
            tryCompare(tip, "visible", false)
        } else {
            wait(50)
            verify(tip.visible)
            tip.close()
            tryCompare(tip, "visible", false)
        }
    }

    // Shown by hover after the framework's delay, hidden when the pointer leaves.
    Component {
        id: ownTipButton
        Button {
            x: 150
            y: 200
            text: "Own tip"
            hoverEnabled: true
            property alias tip: tip
            ToolTip {
                id: tip
                text: "Shown after the delay"
                visible: parent.hovered
            }
        }
    }
    Component {
        id: attachedTipButton
        Button {
            x: 150
            y: 200
            text: "Attached tip"
            hoverEnabled: true
            property ToolTip tip: ToolTip.toolTip
            ToolTip.visible: hovered
            ToolTip.text: "Shown after the delay"
            ToolTip.delay: Tessaro.Units.toolTipDelay
        }
    }
    function test_hover_data() {
        return [
            { tag: "own tool tip", component: ownTipButton },
            { tag: "attached tool tip", component: attachedTipButton },
        ]
    }
    function test_hover(data) {
        const delay = Tessaro.Units.toolTipDelay
        verify(delay > 200)
        const button = createTemporaryObject(data.component, testCase)
        const tip = button.tip
        mouseMove(testCase, 10, 10)
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        const start = Date.now()
        wait(delay / 2)
        // The delay is a timer of the wall clock: a busy machine may have let it pass.
        verify(!tip.visible || Date.now() - start >= delay - 50, "not before the delay")
        tryCompare(tip, "visible", true, delay * 4)
        verify(Date.now() - start >= delay - 50, "shown after " + (Date.now() - start) + " ms")
        compare(tip.delay, delay)
        mouseMove(testCase, 10, 10)
        tryCompare(tip, "visible", false)
    }

    // Over a modal dialog: the tip of a control inside the dialog stands above the dialog
    // and its dimming sheet.
    Component {
        id: modalScene
        Dialog {
            x: 100
            y: 100
            modal: true
            enter: null
            exit: null
            title: "Modal"
            property alias button: button
            Button {
                id: button
                text: "Inside"
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: "Above the dialog"
                ToolTip.delay: Tessaro.Units.toolTipDelay
            }
        }
    }
    function test_overModalDialog() {
        const dialog = createTemporaryObject(modalScene, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
        const button = dialog.button
        mouseMove(button, button.width / 2, button.height / 2)
        const tip = button.ToolTip.toolTip
        tryCompare(tip, "opened", true, Tessaro.Units.toolTipDelay * 4)
        compare(tip.z, 999)
        verify(tip.z > dialog.z)
        // The tip's fill shows undimmed where it covers the dialog's title.
        const reference = createTemporaryObject(setReference, testCase)
        reference.Tessaro.Theme.colorSet = Tessaro.Theme.Tooltip
        waitForItemPolished(testCase)
        const image = grabImage(testCase)
        const p = tip.background.mapToItem(testCase, tip.background.width - 3, tip.background.height / 2)
        sameColor(image.pixel(p.x, p.y), reference.Tessaro.Theme.backgroundColor, "tip fill")
        mouseMove(testCase, 5, 5)
        dialog.close()
        tryCompare(dialog, "visible", false)
    }
}
