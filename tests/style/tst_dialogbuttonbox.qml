import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// DialogButtonBox: standard buttons as the style's push buttons, their share of the row,
// icons by role, mnemonics as dialog buttons, and the background by situation.
TestCase {
    id: testCase
    name: "DialogButtonBox"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component { id: boxComponent; DialogButtonBox {} }
    Component { id: buttonComponent; Button {} }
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

    function test_styleDocument() {
        const box = createTemporaryObject(boxComponent, testCase, { standardButtons: T.Dialog.Ok })
        verify(String(box).startsWith("DialogButtonBox_QMLTYPE"), String(box))
        const button = box.standardButton(T.Dialog.Ok)
        verify(String(button).startsWith("Button_QMLTYPE"), "a style push button: " + button)
        verify(!button.flat)
        compare(box.spacing, Tessaro.Units.smallSpacing)
        compare(box.leftPadding, Tessaro.Units.smallSpacing)
        compare(box.topPadding, Tessaro.Units.smallSpacing)
        compare(box.alignment, Qt.AlignRight)
        verify(box.contentItem instanceof ListView)
        compare(box.contentItem.orientation, ListView.Horizontal)
        compare(box.background.implicitHeight,
                Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing)
        compare(box.background.implicitWidth, 0)
    }

    // Every standard role's icon, on its own and in the usual pairs.
    function test_icons_data() {
        return [
            { tag: "Ok", buttons: T.Dialog.Ok, icons: { [T.Dialog.Ok]: "dialog-ok" } },
            { tag: "Save", buttons: T.Dialog.Save, icons: { [T.Dialog.Save]: "document-save" } },
            { tag: "SaveAll", buttons: T.Dialog.SaveAll, icons: { [T.Dialog.SaveAll]: "document-save-all" } },
            { tag: "Open", buttons: T.Dialog.Open, icons: { [T.Dialog.Open]: "document-open" } },
            { tag: "Yes", buttons: T.Dialog.Yes, icons: { [T.Dialog.Yes]: "dialog-ok-apply" } },
            { tag: "YesToAll", buttons: T.Dialog.YesToAll, icons: { [T.Dialog.YesToAll]: "dialog-ok" } },
            { tag: "No", buttons: T.Dialog.No, icons: { [T.Dialog.No]: "dialog-cancel" } },
            { tag: "NoToAll", buttons: T.Dialog.NoToAll, icons: { [T.Dialog.NoToAll]: "dialog-cancel" } },
            { tag: "Abort", buttons: T.Dialog.Abort, icons: { [T.Dialog.Abort]: "dialog-cancel" } },
            { tag: "Retry", buttons: T.Dialog.Retry, icons: { [T.Dialog.Retry]: "view-refresh" } },
            { tag: "Ignore", buttons: T.Dialog.Ignore, icons: { [T.Dialog.Ignore]: "dialog-cancel" } },
            { tag: "Close", buttons: T.Dialog.Close, icons: { [T.Dialog.Close]: "dialog-close" } },
            { tag: "Cancel", buttons: T.Dialog.Cancel, icons: { [T.Dialog.Cancel]: "dialog-cancel" } },
            { tag: "Discard", buttons: T.Dialog.Discard, icons: { [T.Dialog.Discard]: "edit-delete" } },
            { tag: "Help", buttons: T.Dialog.Help, icons: { [T.Dialog.Help]: "help-contents" } },
            { tag: "Apply", buttons: T.Dialog.Apply, icons: { [T.Dialog.Apply]: "dialog-ok-apply" } },
            { tag: "Reset", buttons: T.Dialog.Reset, icons: { [T.Dialog.Reset]: "edit-undo" } },
            { tag: "RestoreDefaults", buttons: T.Dialog.RestoreDefaults,
              icons: { [T.Dialog.RestoreDefaults]: "document-revert" } },
            { tag: "Ok | Cancel", buttons: T.Dialog.Ok | T.Dialog.Cancel,
              icons: { [T.Dialog.Ok]: "dialog-ok", [T.Dialog.Cancel]: "dialog-cancel" } },
            { tag: "Yes | No", buttons: T.Dialog.Yes | T.Dialog.No,
              icons: { [T.Dialog.Yes]: "dialog-ok-apply", [T.Dialog.No]: "dialog-cancel" } },
        ]
    }
    function test_icons(data) {
        const box = createTemporaryObject(boxComponent, testCase, { standardButtons: data.buttons })
        const roles = Object.keys(data.icons)
        compare(box.count, roles.length)
        for (const role of roles) {
            const button = box.standardButton(Number(role))
            verify(button, "button " + role)
            compare(button.icon.name, data.icons[role])
            // The icon is drawn, beside the text.
            verify(button.contentItem.hasIcon)
        }
    }

    // The template recreates the buttons on each change; the new ones get their icons too,
    // and an icon that the application gave a standard button lasts until the next change.
    function test_iconsAfterChange() {
        const box = createTemporaryObject(boxComponent, testCase, { standardButtons: T.Dialog.Ok })
        box.standardButton(T.Dialog.Ok).icon.name = "go-next"
        compare(box.standardButton(T.Dialog.Ok).icon.name, "go-next")
        box.standardButtons = T.Dialog.Ok | T.Dialog.Apply
        compare(box.count, 2)
        compare(box.standardButton(T.Dialog.Ok).icon.name, "dialog-ok")
        compare(box.standardButton(T.Dialog.Apply).icon.name, "dialog-ok-apply")
    }

    // A delegate of the application's that brings its own icon keeps it.
    Component {
        id: ownIconBox
        DialogButtonBox {
            delegate: Button { icon.source: "file:///nowhere/own.png" }
        }
    }
    Component {
        id: ownNameBox
        DialogButtonBox {
            delegate: Button { icon.name: "go-home" }
        }
    }
    function test_ownIconKept_data() {
        return [
            { tag: "source", component: ownIconBox, name: "", source: "file:///nowhere/own.png" },
            { tag: "name", component: ownNameBox, name: "go-home", source: "" },
        ]
    }
    function test_ownIconKept(data) {
        const box = createTemporaryObject(data.component, testCase,
                                          { standardButtons: T.Dialog.Ok | T.Dialog.Cancel })
        for (const role of [T.Dialog.Ok, T.Dialog.Cancel]) {
            const button = box.standardButton(role)
            compare(button.icon.name, data.name)
            compare(String(button.icon.source), data.source)
        }
    }

    // Each standard button gets at most its equal share of the available width, rounded
    // down; inside its share it keeps its natural width.
    function test_widths_data() {
        return [
            { tag: "400, two fit", width: 400, buttons: T.Dialog.Ok | T.Dialog.Cancel,
              implicit: [120, 90], expected: [120, 90] },
            { tag: "200, first cut", width: 200, buttons: T.Dialog.Ok | T.Dialog.Cancel,
              implicit: [120, 90], expected: [94, 90] },
            { tag: "300, three cut to 94.67", width: 300,
              buttons: T.Dialog.Ok | T.Dialog.Apply | T.Dialog.Cancel,
              implicit: [200, 200, 200], expected: [94, 94, 94] },
            { tag: "308, cut though the row fits", width: 308, buttons: T.Dialog.Ok | T.Dialog.Cancel,
              implicit: [200, 40], expected: [148, 40] },
        ]
    }
    function test_widths(data) {
        const box = createTemporaryObject(boxComponent, testCase,
                                          { width: data.width, standardButtons: data.buttons })
        compare(box.availableWidth, data.width - 2 * Tessaro.Units.smallSpacing)
        // The buttons in the order the template lays them out.
        const buttons = []
        for (let i = 0; i < box.count; ++i)
            buttons.push(box.itemAt(i))
        compare(buttons.length, data.implicit.length)
        for (let i = 0; i < buttons.length; ++i)
            buttons[i].implicitWidth = data.implicit[i]
        for (let i = 0; i < buttons.length; ++i)
            compare(buttons[i].width, data.expected[i], "button " + i)

        // The row lies flush right inside the paddings, its buttons a spacing apart.
        waitForRendering(box)
        const last = buttons[buttons.length - 1]
        const right = last.mapToItem(box, last.width, 0).x
        compare(right, box.width - box.rightPadding)
        for (let i = 1; i < buttons.length; ++i) {
            const gap = buttons[i].mapToItem(box, 0, 0).x
                      - buttons[i - 1].mapToItem(box, buttons[i - 1].width, 0).x
            compare(gap, box.spacing, "gap before button " + i)
        }
        compare(box.contentWidth, data.expected.reduce((a, b) => a + b, 0)
                                  + box.spacing * (buttons.length - 1))
    }

    // A box that does not show, itself or under a hidden item, still cuts its buttons to
    // their share, and showing it changes nothing.
    Component { id: hiddenHolder; Item { visible: false; width: 400; height: 100 } }
    function test_hiddenBoxShares_data() {
        return [
            { tag: "box hidden", hideBox: true },
            { tag: "holder hidden", hideBox: false },
        ]
    }
    function test_hiddenBoxShares(data) {
        const holder = createTemporaryObject(hiddenHolder, testCase)
        const box = createTemporaryObject(boxComponent, holder, {
            width: 200, visible: !data.hideBox, standardButtons: T.Dialog.Ok | T.Dialog.Cancel })
        verify(!box.visible)
        const buttons = [box.itemAt(0), box.itemAt(1)]
        buttons[0].implicitWidth = 120
        buttons[1].implicitWidth = 90
        compare(buttons[0].width, 94)
        compare(buttons[1].width, 90)
        const spies = buttons.map(b => spy(b, "widthChanged"))
        box.visible = true
        holder.visible = true
        verify(box.visible)
        for (let i = 0; i < 2; ++i)
            compare(spies[i].count, 0)
        tryCompare(box, "contentWidth", 94 + 90 + box.spacing)
        box.width = 400
        compare(buttons[0].width, 120)
    }

    // The box's natural width is that of its buttons uncut, so a pop-up or layout that sizes
    // it from its implicit width leaves every button whole.
    function test_implicitSize() {
        const box = createTemporaryObject(boxComponent, testCase,
                                          { standardButtons: T.Dialog.Ok | T.Dialog.Cancel })
        const ok = box.standardButton(T.Dialog.Ok), cancel = box.standardButton(T.Dialog.Cancel)
        compare(box.implicitWidth, ok.implicitWidth + cancel.implicitWidth + box.spacing
                                   + box.leftPadding + box.rightPadding)
        compare(box.implicitHeight, Math.max(box.background.implicitHeight,
                                             Math.max(ok.implicitHeight, cancel.implicitHeight)
                                             + box.topPadding + box.bottomPadding))
        box.width = box.implicitWidth
        compare(ok.width, ok.implicitWidth)
        compare(cancel.width, cancel.implicitWidth)
    }

    // A button the application adds counts in the share but keeps its own width, icon and
    // mnemonic kind.
    function test_addedButton() {
        const box = createTemporaryObject(boxComponent, testCase,
                                          { width: 200, standardButtons: T.Dialog.Ok })
        const own = createTemporaryObject(buttonComponent, null, { text: "Details", width: 150 })
        box.addItem(own)
        compare(box.count, 2)
        const ok = box.standardButton(T.Dialog.Ok)
        ok.implicitWidth = 120
        compare(ok.width, Math.floor((192 - 4) / 2))
        compare(own.width, 150)
        compare(own.icon.name, "")
        compare(own.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.ActionElement)
        compare(ok.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
    }

    // No share while the box holds no buttons: a button between boxes, or created before
    // the box counts it, keeps a finite width even when nothing is left to divide.
    function test_noButtons() {
        const box = createTemporaryObject(boxComponent, testCase, { spacing: 0, padding: 0, width: 0 })
        compare(box.count, 0)
        box.standardButtons = T.Dialog.Ok
        compare(box.count, 1)
        const ok = box.standardButton(T.Dialog.Ok)
        verify(isFinite(ok.width), "first button width " + ok.width)
        compare(ok.width, 0)
        // Taken out, the last button is counted by no one.
        const taken = box.takeItem(0)
        compare(box.count, 0)
        verify(isFinite(taken.width), "taken button width " + taken.width)
        compare(taken.width, Math.floor(taken.implicitWidth))
        // Back in, it goes with the other standard buttons.
        box.addItem(taken)
        compare(box.count, 1)
        box.standardButtons = T.Dialog.NoButton
        compare(box.count, 0)
        compare(box.contentWidth, 0)
        box.width = 300
        box.standardButtons = T.Dialog.Ok | T.Dialog.Cancel
        compare(box.count, 2)
        for (let i = 0; i < 2; ++i)
            verify(isFinite(box.itemAt(i).width) && box.itemAt(i).width > 0)
    }

    // A content item of the application's that is no list: no row width to read.
    Component {
        id: replacedContent
        DialogButtonBox {
            standardButtons: T.Dialog.Ok
            contentItem: Item {}
        }
    }
    function test_replacedContent() {
        const box = createTemporaryObject(replacedContent, testCase, { width: 300 })
        compare(box.contentWidth, 0)
        compare(box.count, 1)
    }

    // Header and footer role, and the background that goes with where the box stands.
    Component {
        id: footerDialog
        Dialog {
            width: 300
            height: 200
            footer: DialogButtonBox { standardButtons: T.Dialog.Ok }
        }
    }
    Component {
        id: headerDialog
        Dialog {
            width: 300
            height: 200
            footer: null
            header: DialogButtonBox { standardButtons: T.Dialog.Ok }
        }
    }
    Component {
        id: pageFooter
        Page {
            width: 300
            height: 200
            footer: DialogButtonBox { standardButtons: T.Dialog.Ok }
        }
    }
    Component {
        id: nestedInDialog
        Dialog {
            width: 300
            height: 200
            property alias box: nested
            Column {
                DialogButtonBox {
                    id: nested
                    standardButtons: T.Dialog.Ok
                }
            }
        }
    }
    // A window colour given to the box, or to a control that holds it, unlike its window's,
    // is the bar the box sits on (Qt's own dialogs give their button row so): the box fills
    // with it. Otherwise it keeps its colour set's background; in a pop-up it stays clear.
    Component {
        id: paletteBox
        DialogButtonBox {
            width: 300
            standardButtons: T.Dialog.Ok
        }
    }
    Component {
        id: paletteHolder
        Pane {
            property alias box: held
            palette.window: "#4f575e"
            DialogButtonBox { id: held; standardButtons: T.Dialog.Ok }
        }
    }
    Component {
        id: paletteFooterDialog
        Dialog {
            width: 300
            height: 200
            footer: DialogButtonBox { standardButtons: T.Dialog.Ok; palette.window: "#4f575e" }
        }
    }
    function test_paletteWindow_data() {
        return [
            { tag: "nothing given", make: () => createTemporaryObject(paletteBox, testCase), given: false },
            { tag: "given to the box", given: true,
              make: () => createTemporaryObject(paletteBox, testCase, { "palette.window": "#4f575e" }) },
            { tag: "given to its holder", given: true,
              make: () => createTemporaryObject(paletteHolder, testCase).box },
            { tag: "set later", given: true, later: true,
              make: () => createTemporaryObject(paletteBox, testCase) },
        ]
    }
    function test_paletteWindow(data) {
        const box = data.make()
        if (data.later) {
            sameColor(box.background.color, box.background.Tessaro.Theme.backgroundColor, "before")
            box.palette.window = "#4f575e"
        }
        sameColor(box.background.color, data.given ? "#4f575e" : box.background.Tessaro.Theme.backgroundColor,
                  "fill")
        if (data.given) {
            // Shown too: the bar's colour right beside the buttons.
            waitForRendering(box)
            const image = grabImage(testCase)
            const at = box.mapToItem(testCase, 2, box.height / 2)
            sameColor(image.pixel(at.x, at.y), "#4f575e", "pixel")
        }
    }
    function test_paletteWindowInPopup() {
        const dialog = createTemporaryObject(paletteFooterDialog, testCase)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.footer.__isInPopup, true)
        sameColor(dialog.footer.background.color, "transparent", "fill")
    }

    function test_background_data() {
        const r = Impl.Units.smallRadius
        return [
            { tag: "standalone", component: boxComponent, slot: "", header: false, footer: true,
              inPopup: false, top: 0, bottom: 0, opaque: true },
            { tag: "footer of a dialog", component: footerDialog, slot: "footer", header: false,
              footer: true, inPopup: true, top: 0, bottom: r, opaque: false },
            { tag: "header of a dialog", component: headerDialog, slot: "header", header: true,
              footer: false, inPopup: true, top: r, bottom: 0, opaque: false },
            { tag: "footer of a page", component: pageFooter, slot: "footer", header: false,
              footer: true, inPopup: false, top: 0, bottom: 0, opaque: true },
            { tag: "nested in a dialog's content", component: nestedInDialog, slot: "box",
              header: false, footer: true, inPopup: false, top: 0, bottom: 0, opaque: true },
        ]
    }
    function test_background(data) {
        const holder = createTemporaryObject(data.component, testCase)
        if (holder.open)
            holder.open()
        const box = data.slot ? holder[data.slot] : holder
        verify(box)
        compare(box.__isHeader, data.header)
        compare(box.__isFooter, data.footer)
        compare(box.__isInPopup, data.inPopup)
        const bg = box.background
        compare(bg.radius, data.inPopup ? Impl.Units.smallRadius : 0)
        compare(bg.topLeftRadius, data.top)
        compare(bg.topRightRadius, data.top)
        compare(bg.bottomLeftRadius, data.bottom)
        compare(bg.bottomRightRadius, data.bottom)
        compare(bg.border.width, 0)
        if (data.opaque)
            sameColor(bg.color, bg.Tessaro.Theme.backgroundColor, "fill")
        else
            compare(bg.color.a, 0)
        if (holder.close) {
            holder.close()
            tryCompare(holder, "visible", false)
        }
    }

    // What shows: alone, the box is a square block of its colour set's background.
    function test_standalonePixels() {
        const box = createTemporaryObject(boxComponent, testCase, { x: 10, y: 10, width: 300 })
        box.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        const reference = createTemporaryObject(setReference, testCase)
        reference.Tessaro.Theme.colorSet = Tessaro.Theme.Header
        waitForRendering(box)
        const image = grabImage(testCase)
        const expected = reference.Tessaro.Theme.backgroundColor
        for (const p of [[10, 10], [309, 10], [10, 10 + box.height - 1], [309, 10 + box.height - 1],
                         [160, 10 + box.height / 2]])
            sameColor(image.pixel(p[0], p[1]), expected, `pixel ${p}`)
    }

    // Alt+letter on a standard button gives the box's outcome, as a click does.
    function test_mnemonics_data() {
        return [
            { tag: "Ok accepts", buttons: T.Dialog.Ok | T.Dialog.Cancel, role: T.Dialog.Ok, signal: "accepted" },
            { tag: "Cancel rejects", buttons: T.Dialog.Ok | T.Dialog.Cancel, role: T.Dialog.Cancel, signal: "rejected" },
            { tag: "Apply applies", buttons: T.Dialog.Apply | T.Dialog.Close, role: T.Dialog.Apply, signal: "applied" },
            { tag: "Help", buttons: T.Dialog.Help | T.Dialog.Close, role: T.Dialog.Help, signal: "helpRequested" },
        ]
    }
    function test_mnemonics(data) {
        const box = createTemporaryObject(boxComponent, testCase, { width: 400, standardButtons: data.buttons })
        const button = box.standardButton(data.role)
        compare(button.Tessaro.MnemonicData.controlType, Tessaro.MnemonicData.DialogButton)
        const sequence = String(button.Tessaro.MnemonicData.sequence)
        verify(sequence !== "", "the framework assigned a mnemonic")
        const outcome = spy(box, data.signal)
        const clicked = spy(box, "clicked")
        keySequence(sequence)
        compare(outcome.count, 1)
        compare(clicked.count, 1)
        compare(clicked.signalArguments[0][0], button)
        // And by the mouse.
        mouseClick(button)
        compare(outcome.count, 2)
    }
}
