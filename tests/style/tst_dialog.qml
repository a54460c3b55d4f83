import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Dialog: heading, content and button box, the shadowed frame in the view colours, the
// fades, the implicit size, the overflow line, and opening and closing it by keyboard and
// mouse.
TestCase {
    id: testCase
    name: "Dialog"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: setReference
        Item { Tessaro.Theme.inherit: false }
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName })
    }

    function sameColor(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               `${what}: got ${actual}, expected ${e}`)
    }

    // Open, and laid out: the button row places its buttons at the next polish.
    function openAndWait(dialog) {
        dialog.open()
        tryCompare(dialog, "opened", true)
        if (dialog.footer && dialog.footer.contentItem)
            waitForItemPolished(dialog.footer.contentItem)
    }
    function closeAndWait(dialog) {
        dialog.close()
        tryCompare(dialog, "visible", false)
    }

    Component {
        id: sizedContent
        Dialog {
            property alias block: block
            Item {
                id: block
                implicitWidth: 300.4
                implicitHeight: 100.2
            }
        }
    }

    // The second implicit-size form, rounded up, with a bar adding its height and one
    // spacing only while it shows.
    function test_implicitSize_data() {
        return [
            { tag: "content only", title: "", buttons: T.Dialog.NoButton, spacing: 0 },
            { tag: "title", title: "Title", buttons: T.Dialog.NoButton, spacing: 0 },
            { tag: "buttons", title: "", buttons: T.Dialog.Ok, spacing: 0 },
            { tag: "title and buttons, spacing 6", title: "Title", buttons: T.Dialog.Ok | T.Dialog.Cancel, spacing: 6 },
        ]
    }
    function test_implicitSize(data) {
        const dialog = createTemporaryObject(sizedContent, testCase,
                                             { title: data.title, standardButtons: data.buttons,
                                               spacing: data.spacing })
        const g = Tessaro.Units.gridUnit
        compare(dialog.padding, g)
        compare(dialog.margins, g)
        // The bars count while they show, that is while the dialog is open.
        openAndWait(dialog)
        compare(dialog.contentWidth, 300.4)
        compare(dialog.contentHeight, 100.2)
        compare(dialog.header.visible, data.title !== "")
        compare(dialog.footer.visible, data.buttons !== T.Dialog.NoButton)
        const headerHeight = data.title !== "" ? dialog.header.implicitHeight : 0
        const footerHeight = data.buttons !== T.Dialog.NoButton ? dialog.footer.implicitHeight : 0
        compare(dialog.implicitHeaderHeight, headerHeight)
        compare(dialog.implicitFooterHeight, footerHeight)
        compare(dialog.implicitWidth, Math.max(301 + 2 * g, dialog.implicitHeaderWidth,
                                               dialog.implicitFooterWidth))
        compare(dialog.implicitHeight, 101 + 2 * g
                                       + (headerHeight > 0 ? headerHeight + data.spacing : 0)
                                       + (footerHeight > 0 ? footerHeight + data.spacing : 0))
        closeAndWait(dialog)
    }

    // A long title or a wide row of buttons widens the dialog; the buttons keep their size.
    function test_widenedByBars() {
        const dialog = createTemporaryObject(sizedContent, testCase, {
            title: "A title that is a good deal wider than the content below it, surely",
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Apply | T.Dialog.Reset
                             | T.Dialog.Help | T.Dialog.Discard })
        dialog.block.implicitWidth = 10
        openAndWait(dialog)
        verify(dialog.implicitHeaderWidth > 10 + 2 * Tessaro.Units.gridUnit)
        compare(dialog.width, Math.max(dialog.implicitHeaderWidth, dialog.implicitFooterWidth))
        const box = dialog.footer
        for (let i = 0; i < box.count; ++i)
            compare(box.itemAt(i).width, Math.floor(box.itemAt(i).implicitWidth), "button " + i)
        closeAndWait(dialog)
    }

    Component {
        id: scrollViewDialog
        Dialog {
            contentItem: ScrollView {}
        }
    }
    Component {
        id: paneDialog
        Dialog {
            contentItem: Pane {}
        }
    }
    function test_padding_data() {
        return [
            { tag: "scroll view", component: scrollViewDialog, padding: 0 },
            { tag: "pane", component: paneDialog, padding: Tessaro.Units.gridUnit },
            { tag: "plain content", component: sizedContent, padding: Tessaro.Units.gridUnit },
        ]
    }
    function test_padding(data) {
        const dialog = createTemporaryObject(data.component, testCase)
        compare(dialog.leftPadding, data.padding)
        compare(dialog.rightPadding, data.padding)
        compare(dialog.topPadding, data.padding)
        compare(dialog.bottomPadding, data.padding)
    }

    // Heading: the title at level 2, elided, padded by a grid unit but not below.
    function test_heading() {
        const dialog = createTemporaryObject(sizedContent, testCase, { title: "Question" })
        const heading = dialog.header
        compare(heading.text, "Question")
        compare(heading.level, 2)
        compare(heading.elide, Text.ElideRight)
        compare(heading.leftPadding, Tessaro.Units.gridUnit)
        compare(heading.topPadding, Tessaro.Units.gridUnit)
        compare(heading.bottomPadding, 0)
        openAndWait(dialog)
        verify(heading.visible)
        verify(dialog.implicitHeaderHeight > 0)
        dialog.title = ""
        verify(!heading.visible)
        compare(dialog.implicitHeaderHeight, 0)
        closeAndWait(dialog)
    }

    // The frame: view colours wherever the dialog is opened from, the frame-contrast
    // border, the shadow twice the corner radius.
    Component {
        id: framedDialog
        Item {
            property alias dialog: dialog
            anchors.fill: parent
            Tessaro.Theme.colorSet: Tessaro.Theme.Header
            Tessaro.Theme.inherit: false
            Dialog {
                id: dialog
                x: 40
                y: 40
                width: 200
                height: 120
                title: "Frame"
                modal: false
                enter: null
                exit: null
            }
        }
    }
    function test_frame() {
        const holder = createTemporaryObject(framedDialog, testCase)
        const dialog = holder.dialog
        const view = createTemporaryObject(setReference, testCase)
        view.Tessaro.Theme.colorSet = Tessaro.Theme.View
        const header = createTemporaryObject(setReference, testCase)
        header.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        openAndWait(dialog)
        const bg = dialog.background
        const theme = view.Tessaro.Theme
        sameColor(bg.color, theme.backgroundColor, "fill")
        sameColor(bg.border.color, Tessaro.ColorUtils.linearInterpolation(theme.backgroundColor,
                                                                          theme.textColor,
                                                                          theme.frameContrast), "border")
        compare(bg.border.width, 1)
        compare(bg.radius, Tessaro.Units.cornerRadius)
        compare(bg.shadow.size, 2 * Tessaro.Units.cornerRadius)
        compare(bg.shadow.yOffset, 1)
        sameColor(bg.shadow.color, Qt.rgba(0, 0, 0, 0.3), "shadow")
        // The heading keeps the set around the dialog.
        sameColor(dialog.header.color, header.Tessaro.Theme.textColor, "heading")

        // Pixels: the panel's middle in the view background, its border just inside the edge.
        waitForItemPolished(testCase)
        const image = grabImage(testCase)
        sameColor(image.pixel(140, 150), theme.backgroundColor, "panel")
        sameColor(image.pixel(140, 40), bg.border.color, "top border")
        closeAndWait(dialog)
    }

    // The fades: plain number animations on the opacity over the long duration.
    function test_fades() {
        const dialog = createTemporaryObject(sizedContent, testCase)
        // The transitions are built when first needed.
        openAndWait(dialog)
        closeAndWait(dialog)
        for (const t of [dialog.enter, dialog.exit]) {
            const animation = t.animations[0]
            compare(animation.property, "opacity")
            compare(animation.duration, Tessaro.Units.longDuration)
            compare(animation.easing.type, Easing.InOutQuad)
        }
        compare(dialog.enter.animations[0].from, 0)
        compare(dialog.enter.animations[0].to, 1)
        compare(dialog.exit.animations[0].from, 1)
        compare(dialog.exit.animations[0].to, 0)

        // It is seen fading: neither shown at once nor still hidden half-way.
        verify(SolvaneTest.setFrameworkDurations(100, 200, 400, 800))
        try {
            compare(dialog.enter.animations[0].duration, 400)
            // Timed by the test's own clock.
            SolvaneTest.holdAnimationClock()
            dialog.open()
            SolvaneTest.advanceAnimationClock(120)
            verify(dialog.opacity > 0 && dialog.opacity < 1, "opacity " + dialog.opacity)
            SolvaneTest.advanceAnimationClock(400)
            compare(dialog.opacity, 1)
            dialog.close()
            SolvaneTest.advanceAnimationClock(120)
            verify(dialog.opacity > 0 && dialog.opacity < 1, "opacity " + dialog.opacity)
            SolvaneTest.advanceAnimationClock(400)
            tryCompare(dialog, "visible", false)
        } finally {
            SolvaneTest.releaseAnimationClock()
            SolvaneTest.setFrameworkDurations(50, 100, 200, 400)
        }
    }

    // A dialog of a title and buttons alone is only as wide as its bars, which count only
    // while it shows: closed, it is narrow. Its buttons keep their size meanwhile, so that
    // opening it again neither squeezes nor moves their content (which would glide into
    // place under the fade).
    Component {
        id: barsOnly
        Dialog {
            title: "Apply changes"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        }
    }
    function test_barsOnlyKeepButtons() {
        const dialog = createTemporaryObject(barsOnly, testCase)
        openAndWait(dialog)
        const buttons = [dialog.footer.itemAt(0), dialog.footer.itemAt(1)]
        const widths = buttons.map(b => b.width)
        for (const button of buttons)
            compare(button.width, Math.floor(button.implicitWidth), button.text)
        const spies = buttons.map(b => spy(b, "widthChanged"))
        closeAndWait(dialog)
        openAndWait(dialog)
        for (let i = 0; i < buttons.length; ++i) {
            compare(spies[i].count, 0, buttons[i].text)
            compare(buttons[i].width, widths[i])
        }
        closeAndWait(dialog)
    }

    // A step of the fades shows the dialog as it is at rest, faded in place: the heading's
    // text neither moves nor blurs on a dialog placed between pixels (as a centred one is).
    readonly property string darkScheme: [
        ["Window", "#2a2d31"], ["View", "#1d1f22"], ["Button", "#353a3f"]
    ].map(s => "[Colors:" + s[0] + "]\nBackgroundNormal=" + s[1] + "\nForegroundNormal=#e8eaed\n").join("\n")
    Component {
        id: fadingDialog
        Dialog {
            x: 40.5
            y: 30.25
            dim: false
            title: "Apply changes"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            Label { text: "The settings have changed." }
        }
    }
    function test_fadeStep_data() {
        return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
    }
    function test_fadeStep(data) {
        if (data.dark) {
            verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
            SolvaneTest.notifyPaletteChange()
        }
        try {
            const dialog = createTemporaryObject(fadingDialog, testCase)
            openAndWait(dialog)
            waitForRendering(dialog.header)
            const rest = grabImage(testCase)
            // Held half-way, as a step of the fade.
            dialog.opacity = 0.5
            waitForRendering(dialog.header)
            const faded = grabImage(testCase)

            const window = rest.pixel(testCase.width - 1, testCase.height - 1)
            const panel = Qt.color(dialog.background.color.toString())
            const ink = Qt.color(dialog.header.color.toString())
            const channels = ["r", "g", "b"]
            let k = "r"
            for (const c of channels) {
                if (Math.abs(ink[c] - panel[c]) > Math.abs(ink[k] - panel[k]))
                    k = c
            }
            // Inside the frame's border and rounded corners.
            const origin = dialog.header.mapToItem(testCase, 0, 0)
            const edge = Tessaro.Units.cornerRadius + 2
            let inked = 0
            for (let y = Math.ceil(origin.y) + 2; y < Math.floor(origin.y + dialog.header.height); ++y) {
                for (let x = Math.ceil(origin.x) + edge; x < Math.floor(origin.x + dialog.header.width) - edge; ++x) {
                    const a = rest.pixel(x, y)
                    // The text's coverage of this pixel at rest.
                    const t = Math.max(0, Math.min(1, (a[k] - panel[k]) / (ink[k] - panel[k])))
                    if (t > 0.2)
                        ++inked
                    const b = faded.pixel(x, y)
                    for (const c of channels) {
                        const expected = 0.5 * t * ink[c] + (1 - 0.5 * t) * (0.5 * panel[c] + 0.5 * window[c])
                        if (Math.abs(b[c] - expected) > 4 / 255)
                            fail(`heading at ${x},${y}: faded ${b}, at rest ${a}, expected ${c} ${expected}`)
                    }
                }
            }
            verify(inked > 20, "the heading's text is in the compared area")
            dialog.opacity = 1
        } finally {
            if (data.dark) {
                SolvaneTest.removeConfigFile("quarnglobals")
                SolvaneTest.notifyPaletteChange()
            }
        }
    }

    // The line above the buttons shows while a pane or flickable content overflows.
    Component {
        id: listDialog
        Dialog {
            standardButtons: T.Dialog.Ok
            height: 200
            contentItem: ListView {
                model: 40
                delegate: Text { text: "Row " + index; height: 20 }
            }
        }
    }
    function separatorOf(dialog) {
        return dialog.footer.background.children[0]
    }
    function test_overflowLine_list() {
        const dialog = createTemporaryObject(listDialog, testCase)
        openAndWait(dialog)
        const list = dialog.contentItem
        verify(list.height < list.contentHeight)
        const line = separatorOf(dialog)
        verify(line.visible)
        verify(line.item, "the line exists while it shows")
        compare(line.y, 0)
        compare(line.width, dialog.footer.width)
        compare(line.height, line.item.implicitHeight)
        compare(line.height, 1)
        // Scrolling changes nothing; room for every row hides it, and it holds no item.
        list.contentY = 100
        verify(line.visible)
        dialog.height = 2000
        tryVerify(() => !line.visible)
        compare(line.item, null)
        closeAndWait(dialog)
    }
    Component {
        id: paneContentDialog
        Dialog {
            standardButtons: T.Dialog.Ok
            contentItem: Pane {
                padding: 30
                contentHeight: 100
                implicitHeight: 110
            }
        }
    }
    function test_overflowLine_pane() {
        const dialog = createTemporaryObject(paneContentDialog, testCase)
        const pane = dialog.contentItem
        const line = separatorOf(dialog)
        openAndWait(dialog)
        // The pane's whole height against its content alone, paddings aside.
        pane.height = 110
        verify(!line.visible)
        pane.height = 90
        verify(line.visible)
        closeAndWait(dialog)
    }
    function test_overflowLine_otherContent() {
        const dialog = createTemporaryObject(sizedContent, testCase, { standardButtons: T.Dialog.Ok })
        openAndWait(dialog)
        verify(!separatorOf(dialog).visible)
        closeAndWait(dialog)
    }

    // Opening and closing: Escape, a standard button's mnemonic, a click, the keyboard on a
    // focused button; each standard outcome reaches the dialog.
    Component {
        id: buttonsDialog
        Dialog {
            title: "Save changes?"
            modal: true
            enter: null
            exit: null
            x: 100
            y: 100
            standardButtons: T.Dialog.Save | T.Dialog.Discard | T.Dialog.Cancel | T.Dialog.Apply
                             | T.Dialog.Reset | T.Dialog.Help
            Item { implicitWidth: 200; implicitHeight: 50 }
        }
    }
    function test_escapeRejects() {
        const dialog = createTemporaryObject(buttonsDialog, testCase)
        const rejected = spy(dialog, "rejected")
        openAndWait(dialog)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(rejected.count, 1)
    }
    function test_outcomes_data() {
        return [
            { tag: "Save", role: T.Dialog.Save, signal: "accepted", closes: true },
            { tag: "Cancel", role: T.Dialog.Cancel, signal: "rejected", closes: true },
            { tag: "Apply", role: T.Dialog.Apply, signal: "applied", closes: false },
            { tag: "Reset", role: T.Dialog.Reset, signal: "reset", closes: false },
            { tag: "Discard", role: T.Dialog.Discard, signal: "discarded", closes: false },
            { tag: "Help", role: T.Dialog.Help, signal: "helpRequested", closes: false },
        ]
    }
    function test_outcomes(data) {
        const dialog = createTemporaryObject(buttonsDialog, testCase)
        const outcome = spy(dialog, data.signal)
        openAndWait(dialog)
        const button = dialog.standardButton(data.role)
        verify(button)
        compare(button.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)

        // By the mouse.
        mouseClick(button)
        compare(outcome.count, 1)
        compare(dialog.visible, !data.closes)
        if (data.closes)
            openAndWait(dialog)

        // By its mnemonic.
        const sequence = String(button.Tessaro.MnemonicData.sequence)
        verify(sequence !== "", "the framework assigned a mnemonic")
        keySequence(sequence)
        compare(outcome.count, 2)
        compare(dialog.visible, !data.closes)
        if (data.closes)
            openAndWait(dialog)

        // By the keyboard on the focused button (Qt 6.4's button takes Space, not Return).
        button.forceActiveFocus(Qt.TabFocusReason)
        verify(button.activeFocus)
        keyClick(Qt.Key_Space)
        compare(outcome.count, 3)
        compare(dialog.visible, !data.closes)
        if (!data.closes)
            closeAndWait(dialog)
    }

    // Modal dialogs show the modal overlay, modeless dimming ones the lighter one.
    Component {
        id: overlayDialog
        Dialog {
            enter: null
            exit: null
            Item { implicitWidth: 50; implicitHeight: 50 }
        }
    }
    function test_overlays_data() {
        return [
            { tag: "modal", modal: true, dim: true, color: Qt.rgba(0, 0, 0, 0.4) },
            { tag: "modeless dim", modal: false, dim: true, color: Qt.rgba(0, 0, 0, 0.2) },
            { tag: "modeless", modal: false, dim: false, color: null },
        ]
    }
    function test_overlays(data) {
        const dialog = createTemporaryObject(overlayDialog, testCase, { modal: data.modal, dim: data.dim })
        openAndWait(dialog)
        const overlay = testCase.T.Overlay.overlay
        let sheet = null
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.visible && child.width === overlay.width && child.height === overlay.height
                    && child !== dialog.T.Overlay.overlay && child.color !== undefined)
                sheet = child
        }
        if (data.color === null) {
            compare(sheet, null)
        } else {
            verify(sheet, "overlay sheet")
            sameColor(sheet.color, data.color, "overlay")
        }
        closeAndWait(dialog)
    }

    // A dialog given a size member that is not finite, or too large to add up (a binding that
    // divides by zero), opens and settles: the margins never feed the size that Qt's
    // positioner gives from them back into it. Any warning (a polish loop) fails the test.
    Component {
        id: hostileDialog
        Dialog {
            title: "Dialog"
            standardButtons: T.Dialog.Ok
            Label { text: "Content" }
        }
    }
    function test_hostileMembers_data() {
        const rows = []
        for (const member of ["implicitWidth", "implicitHeight", "padding", "leftPadding", "topPadding",
                              "spacing", "topInset", "width", "height"]) {
            for (const value of [Infinity, 1e308])
                rows.push({ tag: member + " " + value, member: member, value: value })
        }
        return rows
    }
    function test_hostileMembers(data) {
        const dialog = createTemporaryObject(hostileDialog, testCase)
        dialog[data.member] = data.value
        dialog.open()
        tryCompare(dialog, "opened", true, 3000)
        verify(!isNaN(dialog.x) && !isNaN(dialog.y), `${dialog.x}, ${dialog.y}`)
        wait(50)
        closeAndWait(dialog)
    }

    // Every finite size keeps the grid unit's margins, also while Qt's positioner squeezes the
    // dialog into a window too small for it, and content that wraps to the width it is given.
    Component {
        id: wrappingDialog
        Dialog {
            title: "Dialog"
            standardButtons: T.Dialog.Ok
            Label {
                text: "Content that wraps to whatever width the dialog is given, line after line."
                wrapMode: Text.Wrap
            }
        }
    }
    function test_finiteSizesKeepMargins_data() {
        return [
            { tag: "content's own size", component: sizedContent, props: {} },
            { tag: "wider than the window", component: sizedContent, props: { implicitWidth: 5000 } },
            { tag: "taller than the window", component: sizedContent, props: { implicitHeight: 5000 } },
            { tag: "width set", component: sizedContent, props: { width: 2000 } },
            { tag: "huge padding", component: sizedContent, props: { padding: 1e9 } },
            { tag: "wrapping content", component: wrappingDialog, props: {} },
        ]
    }
    function test_finiteSizesKeepMargins(data) {
        const dialog = createTemporaryObject(data.component, testCase, data.props)
        const g = Tessaro.Units.gridUnit
        compare(dialog.margins, g)
        openAndWait(dialog)
        compare(dialog.margins, g)
        verify(dialog.x >= g && dialog.y >= g, `${dialog.x}, ${dialog.y}`)
        closeAndWait(dialog)
    }

    // The framework's units changing under a dialog, as a desktop's font change changes them
    // (the grid unit alone, or with the small and large spacings), move its margins and
    // paddings without a binding loop, and back: open (at its own place or at one given) or
    // closed. A title over nothing or over a scroll view leaves the heading no room inside its
    // padding, where Qt 6.4 keeps an elided text's implicit width until it is widened.
    Component {
        id: titleOverScrollView
        Dialog {
            title: "Dialog"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            contentItem: ScrollView { implicitWidth: 200; implicitHeight: 100 }
        }
    }
    function test_unitsChange_data() {
        const rows = []
        for (const [name, component] of [["plain content", hostileDialog], ["wrapping content", wrappingDialog],
                                         ["title and buttons alone", barsOnly],
                                         ["title over a scroll view", titleOverScrollView]]) {
            for (const place of ["closed", "open", "open at x 200"]) {
                for (const spacings of [false, true]) {
                    rows.push({ tag: `${name}, ${place}${spacings ? ", with the spacings" : ""}`,
                                component: component, place: place, spacings: spacings })
                }
            }
        }
        return rows
    }
    function test_unitsChange(data) {
        const g = Tessaro.Units.gridUnit
        const small = Tessaro.Units.smallSpacing
        const large = Tessaro.Units.largeSpacing
        const props = { modal: true }
        if (data.place === "open at x 200")
            props.x = 200
        const dialog = createTemporaryObject(data.component, testCase, props)
        if (data.place !== "closed")
            openAndWait(dialog)
        const padding = unit => data.component === titleOverScrollView ? 0 : unit
        try {
            for (const [unit, smallSpacing, largeSpacing] of [[18, 4, 8], [500, 100, 200], [18, 4, 8]]) {
                verify(SolvaneTest.setFrameworkGridUnit(unit))
                if (data.spacings)
                    verify(SolvaneTest.setFrameworkSpacings(smallSpacing, largeSpacing))
                tryCompare(dialog, "margins", unit)
                compare(dialog.padding, padding(unit))
                compare(dialog.header.padding, unit)
                if (data.place !== "closed")
                    waitForItemPolished(dialog.contentItem)
            }
            // The heading's implicit width follows its padding (the title, laid out once, and
            // twice the grid unit), also where it had no room.
            const natural = dialog.header.implicitWidth - 2 * 18
            verify(natural > 0)
            verify(SolvaneTest.setFrameworkGridUnit(g))
            compare(dialog.header.implicitWidth, natural + 2 * g)
        } finally {
            SolvaneTest.setFrameworkGridUnit(g)
            SolvaneTest.setFrameworkSpacings(small, large)
        }
        if (data.place !== "closed")
            closeAndWait(dialog)
    }
}
