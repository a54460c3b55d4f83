import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl
import org.quarn.solvane as Solvane

// Tablet mode on text controls: touch handles and the Cut/Copy/Paste bar, switched at run
// time, acting on the real clipboard.
TestCase {
    id: testCase
    name: "MobileTextActions"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Column {
            property alias field: field
            property alias area: area
            property alias other: other
            x: 20
            y: 120
            spacing: 10
            TextField { id: field; width: 300; text: "hello world again" }
            TextArea { id: area; width: 300; text: "first line\nsecond word" }
            Button { id: other; text: "Elsewhere" }
        }
    }
    // A field with more text than it shows, and a field in a clipping view with content below.
    Component {
        id: scrolledScene
        Item {
            property alias longField: longField
            property alias view: view
            property alias viewField: viewField
            TextField {
                id: longField
                x: 200
                y: 10
                width: 150
                text: "A line of text far longer than this field can show at once"
            }
            Flickable {
                id: view
                x: 20
                y: 100
                width: 300
                height: 120
                clip: true
                contentHeight: 600
                TextField { id: viewField; y: 30; width: 250; text: "hello world again" }
            }
        }
    }
    Component {
        id: barOnly
        Solvane.MobileTextActionsToolBar {}
    }

    property string clipboardWas
    function init() {
        Tessaro.Settings.tabletMode = false
        clipboardWas = SolvaneTest.clipboardText()
    }
    function cleanup() {
        Tessaro.Settings.tabletMode = false
        SolvaneTest.setClipboardText(clipboardWas)
    }

    function barOf(control) {
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i] instanceof Solvane.MobileTextActionsToolBar)
                return control.children[i]
        }
        return null
    }
    function handlesOf(control) {
        let handles = []
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i] instanceof Impl.CursorHandle)
                handles.push(control.children[i])
        }
        return handles
    }
    function shownHandles(control) {
        return handlesOf(control).filter(h => h.visible && h.item !== null).length
    }
    function buttonsOf(bar) {
        const row = bar.item.contentItem
        return { cut: row.children[0], copy: row.children[1], paste: row.children[2] }
    }
    function visibleButtons(bar) {
        const b = buttonsOf(bar)
        return ["cut", "copy", "paste"].filter(n => b[n].visible).join(" ")
    }
    // Press and hold just right of the character boundary at `position` (found through
    // the cursor rectangle, which is in the control's own coordinates).
    function pressAndHoldAt(control, position) {
        control.cursorPosition = position
        const r = control.cursorRectangle
        const x = r.x + 3, y = r.y + r.height / 2
        mousePress(control, x, y)
        wait(Application.styleHints.mousePressAndHoldInterval + 150)
        mouseRelease(control, x, y)
    }

    function test_tabletModeAtRunTime_data() {
        return [
            { tag: "TextField", control: "field", word: 6, selected: "world" },
            { tag: "TextArea", control: "area", word: 18, selected: "word" },
        ]
    }
    function test_tabletModeAtRunTime(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        const bar = barOf(control)
        verify(bar)
        compare(bar.target, control)
        compare(bar.item, null)

        // Outside tablet mode: no handles, no bar, press-and-hold opens nothing.
        mouseClick(control)
        verify(control.activeFocus)
        compare(shownHandles(control), 0)
        compare(bar.item, null)
        pressAndHoldAt(control, data.word)
        compare(bar.item, null)
        compare(shownHandles(control), 0)

        // Switched on while focused: the start handle shows at once; the bar waits for
        // the next focus gain.
        Tessaro.Settings.tabletMode = true
        control.deselect()
        compare(shownHandles(control), 1)
        compare(bar.visible, false)
        mouseClick(scene.other)
        verify(!control.activeFocus)
        compare(shownHandles(control), 0)
        mouseClick(control)
        verify(control.activeFocus)
        compare(control.visualFocus, false)
        verify(bar.item, "the bar is ready after focus in tablet mode")
        compare(bar.item.visible, false)

        // Press-and-hold selects the word, shows both handles and opens the bar, no ring.
        pressAndHoldAt(control, data.word)
        compare(control.selectedText, data.selected)
        compare(shownHandles(control), 2)
        tryCompare(bar.item, "opened", true)
        compare(control.visualFocus, false)
        compare(bar.item.z, 999)

        // Leaving tablet mode removes the handles; the open bar stays until focus leaves.
        Tessaro.Settings.tabletMode = false
        compare(shownHandles(control), 0)
        verify(bar.item && bar.item.visible)
        mouseClick(scene.other)
        compare(bar.visible, false)
        compare(bar.item, null)
    }

    // Tablet mode switched on after focus came: the control's own press-and-hold reaction
    // runs before the bar's, so it selects the word while the bar is not yet there to open;
    // the bar's reaction makes it ready, and the next selection opens it.
    function test_tabletModeAfterFocus_data() {
        return test_tabletModeAtRunTime_data()
    }
    function test_tabletModeAfterFocus(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        const bar = barOf(control)
        mouseClick(control)
        verify(control.activeFocus)
        Tessaro.Settings.tabletMode = true
        control.deselect()
        pressAndHoldAt(control, data.word)
        compare(control.selectedText, data.selected)
        verify(bar.item, "ready through its own reaction")
        compare(bar.item.visible, false)
        control.select(0, 3)
        tryCompare(bar.item, "opened", true)
    }

    // Each control holds a start and an end handle; outside tablet mode neither holds an
    // item, in tablet mode the end handle holds one only while there is a selection.
    function test_handleItemsOnlyInTabletMode_data() {
        return [ { tag: "TextField", control: "field" }, { tag: "TextArea", control: "area" } ]
    }
    function test_handleItemsOnlyInTabletMode(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        let handles = handlesOf(control)
        compare(handles.length, 2)
        compare(handles.filter(h => h.target === control).length, 2)
        compare(handles.filter(h => h.isSelectionEnd).length, 1)
        mouseClick(control)
        control.select(0, 3)
        compare(handles.filter(h => h.item !== null).length, 0)
        Tessaro.Settings.tabletMode = true
        compare(handles.filter(h => h.item !== null).length, 2)
        control.deselect()
        compare(handles.filter(h => h.item !== null).length, 1)
        compare(handles.filter(h => h.item !== null && !h.isSelectionEnd).length, 1)
        Tessaro.Settings.tabletMode = false
        compare(handles.filter(h => h.item !== null).length, 0)
    }

    // Taken down in tablet mode with both handles shown and the bar open.
    function test_destroyedInTabletMode_data() {
        return test_tabletModeAtRunTime_data()
    }
    function test_destroyedInTabletMode(data) {
        Tessaro.Settings.tabletMode = true
        const scene = sceneComponent.createObject(testCase)
        const control = scene[data.control]
        mouseClick(control)
        pressAndHoldAt(control, data.word)
        compare(shownHandles(control), 2)
        tryCompare(barOf(control).item, "opened", true)
        scene.destroy()
        wait(0)
        Tessaro.Settings.tabletMode = false
        Tessaro.Settings.tabletMode = true
    }

    // The actions against the real clipboard; the control keeps focus and selection.
    function test_actions_data() {
        return [
            { tag: "TextField", control: "field", word: 6, selected: "world", after: "hello  again" },
            { tag: "TextArea", control: "area", word: 18, selected: "word", after: "first line\nsecond " },
        ]
    }
    function test_actions(data) {
        SolvaneTest.setClipboardText("PASTED")
        Tessaro.Settings.tabletMode = true
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        const bar = barOf(control)
        mouseClick(control)
        pressAndHoldAt(control, data.word)
        tryCompare(bar.item, "opened", true)
        compare(visibleButtons(bar), "cut copy paste")
        let b = buttonsOf(bar)
        // The style's own pop-up and tool buttons.
        verify(bar.item instanceof Popup)
        compare(bar.item.padding, Tessaro.Units.smallSpacing)
        verify(b.cut instanceof ToolButton)
        compare(b.cut.focusPolicy, Qt.NoFocus)
        compare(b.cut.icon.name, "edit-cut")
        compare(b.cut.text, "Cut")
        compare(b.copy.text, "Copy")
        compare(b.paste.text, "Paste")
        compare(b.paste.icon.name, "edit-paste")

        mouseClick(b.copy)
        compare(SolvaneTest.clipboardText(), data.selected)
        tryCompare(bar.item, "visible", false)
        verify(control.activeFocus)
        compare(control.selectedText, data.selected)

        bar.item.open()
        tryCompare(bar.item, "opened", true)
        mouseClick(buttonsOf(bar).cut)
        compare(control.text, data.after)
        compare(SolvaneTest.clipboardText(), data.selected)
        tryCompare(bar.item, "visible", false)

        // Nothing selected: only Paste.
        bar.item.open()
        tryCompare(bar.item, "opened", true)
        compare(visibleButtons(bar), "paste")
        const at = control.cursorPosition
        mouseClick(buttonsOf(bar).paste)
        compare(control.text.substr(at, data.selected.length), data.selected)
        tryCompare(bar.item, "visible", false)
    }

    // The buttons show only where they can act.
    function test_buttonVisibility_data() {
        return [
            { tag: "field normal", control: "field", echo: TextInput.Normal, readOnly: false, clipboard: "x", select: true, shown: "cut copy paste" },
            { tag: "field empty clipboard", control: "field", echo: TextInput.Normal, readOnly: false, clipboard: "", select: true, shown: "cut copy" },
            { tag: "field nothing selected", control: "field", echo: TextInput.Normal, readOnly: false, clipboard: "x", select: false, shown: "paste" },
            { tag: "field nothing at all", control: "field", echo: TextInput.Normal, readOnly: false, clipboard: "", select: false, shown: "" },
            { tag: "field password", control: "field", echo: TextInput.Password, readOnly: false, clipboard: "x", select: true, shown: "paste" },
            { tag: "field no echo", control: "field", echo: TextInput.NoEcho, readOnly: false, clipboard: "x", select: true, shown: "paste" },
            { tag: "field password on edit", control: "field", echo: TextInput.PasswordEchoOnEdit, readOnly: false, clipboard: "x", select: true, shown: "paste" },
            { tag: "field read-only", control: "field", echo: TextInput.Normal, readOnly: true, clipboard: "x", select: true, shown: "copy" },
            { tag: "area normal", control: "area", readOnly: false, clipboard: "x", select: true, shown: "cut copy paste" },
            { tag: "area read-only", control: "area", readOnly: true, clipboard: "x", select: true, shown: "copy" },
            { tag: "area empty clipboard", control: "area", readOnly: false, clipboard: "", select: false, shown: "" },
        ]
    }
    function test_buttonVisibility(data) {
        SolvaneTest.setClipboardText(data.clipboard)
        Tessaro.Settings.tabletMode = true
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        if (data.echo !== undefined)
            control.echoMode = data.echo
        control.readOnly = data.readOnly
        const bar = barOf(control)
        mouseClick(control)
        if (data.select)
            control.selectAll()
        verify(bar.item)
        bar.item.open()
        tryCompare(bar.item, "opened", true)
        compare(visibleButtons(bar), data.shown)
        // A hidden button takes no room: the row is as wide as the visible buttons.
        const row = bar.item.contentItem
        let width = 0, count = 0
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].visible) {
                width += row.children[i].width
                ++count
            }
        }
        compare(row.implicitWidth, width + Math.max(0, count - 1) * Tessaro.Units.smallSpacing)
        compare(bar.item.leftPadding, Tessaro.Units.smallSpacing)
        bar.item.close()
    }

    // Centred between anchor and cursor, one descent above the anchor line, kept inside
    // the window.
    function test_placement() {
        SolvaneTest.setClipboardText("x")
        Tessaro.Settings.tabletMode = true
        // Room on both sides, so that the window's edges do not move it.
        const scene = createTemporaryObject(sceneComponent, testCase, { x: 200 })
        const control = scene.field
        const bar = barOf(control)
        mouseClick(control)
        // Selected backwards: the anchor lies right of the cursor.
        control.select(11, 6)
        compare(control.cursorPosition, 6)
        tryCompare(bar.item, "opened", true)
        const popup = bar.item
        const a = Qt.inputMethod.anchorRectangle, c = Qt.inputMethod.cursorRectangle
        verify(a.x !== c.x)
        compare(popup.x, Math.round((a.x + c.x - popup.width) / 2))
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", testCase)
        metrics.font = control.font
        compare(popup.y, Math.round(a.y - popup.height - metrics.descent))
        metrics.destroy()
        compare(popup.margins, Impl.Units.verySmallSpacing)
        compare(popup.parent, control.T.Overlay.overlay)

        popup.close()
        tryCompare(popup, "visible", false)

        // At the edges of the window it is pushed inside, to the margin (the input
        // method's rectangles follow a focus change, so focus moves out and back in).
        scene.x = 0
        scene.y = 0
        mouseClick(scene.other)
        mouseClick(control)
        control.select(0, 1)
        tryCompare(bar.item, "opened", true)
        compare(bar.item.x, Impl.Units.verySmallSpacing)
        compare(bar.item.y, Impl.Units.verySmallSpacing)
        bar.item.close()
    }

    // The bar's own reactions: selectByMouse turning on makes it ready, not open.
    function test_selectByMouseMakesReady() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const bar = barOf(scene.field)
        compare(bar.item, null)
        scene.field.selectByMouse = false
        compare(bar.item, null)
        scene.field.selectByMouse = true
        verify(bar.item)
        compare(bar.item.visible, false)
        // Hidden with its control: no pop-up while the control is hidden.
        scene.field.visible = false
        compare(bar.item, null)
        scene.field.visible = true
        verify(bar.item)
    }

    function test_selectByMouseOff_data() {
        return [
            { tag: "TextField selects", control: "field", word: 6, selected: "world", open: true },
            { tag: "TextArea does not", control: "area", word: 18, selected: "", open: false },
        ]
    }
    function test_selectByMouseOff(data) {
        SolvaneTest.setClipboardText("x")
        Tessaro.Settings.tabletMode = true
        const scene = createTemporaryObject(sceneComponent, testCase)
        const control = scene[data.control]
        control.selectByMouse = false
        const bar = barOf(control)
        mouseClick(control)
        control.deselect()
        pressAndHoldAt(control, data.word)
        compare(control.selectedText, data.selected)
        compare(shownHandles(control), 0)
        if (data.open)
            tryCompare(bar.item, "opened", true)
        else
            compare(bar.item ? bar.item.visible : false, false)
    }

    function test_noTarget() {
        const bar = createTemporaryObject(barOnly, testCase)
        bar.visible = true
        verify(bar.item)
        bar.item.open()
        tryCompare(bar.item, "opened", true)
        compare(visibleButtons(bar), "")
        bar.item.close()
    }

    // A handle never lies over content beside its field or outside the view that clips it.
    function test_handlesStayInView() {
        Tessaro.Settings.tabletMode = true
        const scene = createTemporaryObject(scrolledScene, testCase)
        const field = scene.longField
        mouseClick(field)
        field.selectAll()
        const handles = handlesOf(field)
        const start = handles.find(h => !h.isSelectionEnd)
        const end = handles.find(h => h.isSelectionEnd)
        // The start of the text is scrolled out at the left: only the end handle shows, and
        // it lies below the field.
        compare(start.visible, false)
        compare(start.item, null)
        compare(end.visible, true)
        const p = end.item.mapToItem(field, end.item.width / 2, 0)
        verify(p.x >= 0 && p.x <= field.width, `end handle at ${p.x}`)

        // Scrolled out of the view and back.
        const inView = scene.viewField
        mouseClick(inView)
        inView.select(6, 11)
        compare(shownHandles(inView), 2)
        scene.view.contentY = 80
        compare(shownHandles(inView), 0)
        scene.view.contentY = -200
        compare(shownHandles(inView), 0)
        scene.view.contentY = 0
        compare(shownHandles(inView), 2)
    }
}
