import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// TextField and TextArea: sizes, colours, typing and selecting, focus reasons, placeholder,
// cursor, right-to-left layouts.
TestCase {
    id: testCase
    name: "TextInput"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component { id: fieldComponent; TextField { x: 10; y: 10 } }
    // Types an application derives from the style's controls.
    component DerivedField: TextField { placeholderText: "Derived" }
    component DerivedArea: TextArea { placeholderText: "Derived" }
    Component { id: derivedField; DerivedField { x: 10; y: 10 } }
    Component { id: derivedArea; DerivedArea { x: 10; y: 10 } }
    Component { id: areaComponent; TextArea { x: 10; y: 10 } }
    Component {
        id: viewSet
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }
    // A text field or area between two fields (the hidden one is out of the tab chain).
    Component {
        id: pairComponent
        Column {
            id: pair
            property bool area: false
            property alias first: first
            readonly property Item second: area ? secondArea : secondField
            property alias third: third
            x: 10
            y: 10
            spacing: 10
            TextField { id: first; text: "one" }
            TextField { id: secondField; text: "two"; visible: !parent.area }
            TextArea { id: secondArea; text: "two"; visible: parent.area }
            TextField { id: third; text: "three" }
            Shortcut {
                sequence: "Ctrl+L"
                onActivated: pair.second.forceActiveFocus(Qt.ShortcutFocusReason)
            }
        }
    }

    function make(type, props) {
        return createTemporaryObject(type === "TextField" ? fieldComponent : areaComponent, testCase, props || {})
    }
    function viewTheme() {
        return createTemporaryObject(viewSet, testCase).Tessaro.Theme
    }
    function placeholderOf(control) {
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i] instanceof T.Label)
                return control.children[i]
        }
        return null
    }
    function focusRingShown(control) {
        const background = control.background
        for (let i = 0; i < background.children.length; ++i) {
            const child = background.children[i]
            if (child instanceof Loader && child.visible && child.item)
                return true
        }
        return false
    }

    function test_defaults_data() {
        return [
            { tag: "TextField", type: "TextField", vertical: "largeSpacing" },
            { tag: "TextArea", type: "TextArea", vertical: "mediumSpacing" },
        ]
    }
    function test_defaults(data) {
        const control = make(data.type, { text: "Some text" })
        const theme = viewTheme()
        compare(control.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        compare(control.Tessaro.Theme.inherit, false)
        compare(control.color, theme.textColor)
        compare(control.selectionColor, theme.highlightColor)
        compare(control.selectedTextColor, theme.highlightedTextColor)
        compare(control.placeholderTextColor, theme.disabledTextColor)
        compare(control.topPadding, Tessaro.Units[data.vertical])
        compare(control.bottomPadding, Tessaro.Units[data.vertical])
        compare(control.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(control.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(control.selectByMouse, true)
        verify(control.background instanceof Impl.TextEditBackground)
        compare(control.background.control, control)
        compare(control.background.implicitWidth, 200)
        compare(control.background.implicitHeight, Impl.Units.mediumControlHeight)
        compare(control.implicitWidth, 200)
        compare(control.implicitHeight, Math.max(Impl.Units.mediumControlHeight,
                                                 control.contentHeight + control.topPadding + control.bottomPadding))
        // The placeholder is the style's label: links in the theme's link colour.
        const placeholder = placeholderOf(control)
        verify(placeholder instanceof Label)
        compare(placeholder.elide, Text.ElideRight)
        control.text = ""
        verify(placeholder.visible)
        compare(placeholder.linkColor, theme.linkColor)
        control.text = "Some text"
        if (data.type === "TextField") {
            compare(control.verticalAlignment, TextInput.AlignVCenter)
        } else {
            compare(control.textFormat, TextEdit.PlainText)
            // Setting padding changes top and bottom only; the axis paddings both sides.
            control.padding = 3
            compare(control.topPadding, 3)
            compare(control.leftPadding, Impl.Units.mediumHorizontalPadding)
            control.horizontalPadding = 7
            compare(control.leftPadding, 7)
            compare(control.rightPadding, 7)
            control.verticalPadding = 5
            compare(control.bottomPadding, 5)
        }
    }

    // Implicit width: the background's for a field; the longest line or placeholder when wider.
    function test_implicitWidth_data() {
        const longText = "A line of text that is certainly wider than two hundred pixels in this font"
        return [
            { tag: "field short", type: "TextField", text: "Hi", placeholder: "", background: true, expect: "bg" },
            { tag: "field long", type: "TextField", text: longText, placeholder: "", background: true, expect: "bg" },
            { tag: "field insets", type: "TextField", text: "Hi", placeholder: "", background: true, insets: 3, expect: "bg" },
            { tag: "field bare text", type: "TextField", text: longText, placeholder: "", background: false, expect: "text" },
            { tag: "field bare placeholder", type: "TextField", text: "Hi", placeholder: longText, background: false, expect: "placeholder" },
            { tag: "area short", type: "TextArea", text: "Hi", placeholder: "", background: true, expect: "bg" },
            { tag: "area long", type: "TextArea", text: longText, placeholder: "", background: true, expect: "text" },
            { tag: "area long placeholder", type: "TextArea", text: "", placeholder: longText, background: true, expect: "placeholder" },
        ]
    }
    function test_implicitWidth(data) {
        const control = make(data.type, { text: data.text, placeholderText: data.placeholder })
        if (!data.background)
            control.background = null
        if (data.insets) {
            control.leftInset = data.insets
            control.rightInset = data.insets
        }
        const pads = control.leftPadding + control.rightPadding
        const placeholder = placeholderOf(control)
        let expected
        if (data.expect === "bg")
            expected = 200 + 2 * (data.insets || 0)
        else if (data.expect === "text")
            expected = (data.type === "TextField" ? Math.ceil(control.contentWidth) : control.contentWidth) + pads
        else
            expected = (data.type === "TextField" ? Math.ceil(placeholder.implicitWidth) : placeholder.implicitWidth) + pads
        if (data.expect !== "bg")
            verify(expected > 200)
        compare(control.implicitWidth, expected)
        compare(control.Tessaro.Theme.inherit, !data.background)
    }

    // A field without a visible background inherits its host's colours; an area only
    // without any background.
    function test_inheritWithoutBackground() {
        const field = make("TextField")
        const area = make("TextArea")
        field.background.visible = false
        area.background.visible = false
        compare(field.Tessaro.Theme.inherit, true)
        compare(area.Tessaro.Theme.inherit, false)
        area.background = null
        compare(area.Tessaro.Theme.inherit, true)
    }

    // Typed markup stays text; the selection is drawn in the highlight colours.
    function test_typingAndSelecting_data() {
        return [
            { tag: "TextField", type: "TextField" },
            { tag: "TextArea", type: "TextArea" },
        ]
    }
    function test_typingAndSelecting(data) {
        const control = make(data.type, { width: 300, "font.pixelSize": 24 })
        mouseClick(control)
        verify(control.activeFocus)
        for (const key of ["<", "b", ">", "w", "w", "w", "w"])
            keyClick(key)
        compare(control.text, "<b>wwww")
        compare(control.length, 7)

        // Shift+Home selects back to the start, as far as the keyboard goes.
        keyClick(Qt.Key_Home, Qt.ShiftModifier)
        compare(control.selectedText, "<b>wwww")
        const theme = viewTheme()
        waitForRendering(control)
        const image = grabImage(control)
        let selected = 0, selectedText = 0
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                const p = image.pixel(x, y)
                if (Qt.colorEqual(p, theme.highlightColor))
                    ++selected
                else if (Qt.colorEqual(p, theme.highlightedTextColor))
                    ++selectedText
            }
        }
        verify(selected > 200, `selection pixels: ${selected}`)
        verify(selectedText > 20, `selected text pixels: ${selectedText}`)

        // The mouse selects by characters.
        control.deselect()
        const y = control.cursorRectangle.y + control.cursorRectangle.height / 2
        mouseDrag(control, control.leftPadding + 1, y, control.positionToRectangle(3).x - control.leftPadding, 0)
        compare(control.selectedText, "<b>")
    }

    // Visual focus only for keyboard focus reasons.
    function test_focusReasons_data() {
        let data = []
        for (const area of [false, true]) {
            for (const row of [["mouse", false], ["tab", true], ["backtab", true], ["shortcut", true],
                               ["force", false], ["other", false]])
                data.push({ tag: `${area ? "TextArea" : "TextField"} ${row[0]}`, area: area, how: row[0], visual: row[1] })
        }
        return data
    }
    function test_focusReasons(data) {
        const pair = createTemporaryObject(pairComponent, testCase, { area: data.area })
        const control = pair.second
        switch (data.how) {
        case "mouse": mouseClick(control); break
        case "tab": mouseClick(pair.first); keyClick(Qt.Key_Tab); break
        case "backtab": mouseClick(pair.third); keyClick(Qt.Key_Backtab, Qt.ShiftModifier); break
        case "shortcut": mouseClick(pair.first); keyClick(Qt.Key_L, Qt.ControlModifier); break
        case "force": control.forceActiveFocus(); break
        case "other": control.forceActiveFocus(Qt.PopupFocusReason); break
        }
        verify(control.activeFocus)
        compare(control.visualFocus, data.visual)
        compare(control.background.visualFocus, data.visual)
        compare(focusRingShown(control), data.visual)
        // The border shows any focus.
        tryVerify(() => Qt.colorEqual(control.background.border.color, control.Tessaro.Theme.focusColor))
        // Focus elsewhere: the ring goes.
        pair.third.forceActiveFocus(Qt.TabFocusReason)
        compare(control.visualFocus, false)
        compare(focusRingShown(control), false)
        compare(pair.third.visualFocus, true)
    }

    function test_placeholder_data() {
        return [
            { tag: "field empty", type: "TextField", text: "", focus: false, align: Qt.AlignLeft, shown: true },
            { tag: "field empty focused", type: "TextField", text: "", focus: true, align: Qt.AlignLeft, shown: true },
            { tag: "field text", type: "TextField", text: "x", focus: false, align: Qt.AlignLeft, shown: false },
            { tag: "field centred", type: "TextField", text: "", focus: false, align: Qt.AlignHCenter, shown: true },
            { tag: "field centred focused", type: "TextField", text: "", focus: true, align: Qt.AlignHCenter, shown: false },
            { tag: "field right focused", type: "TextField", text: "", focus: true, align: Qt.AlignRight, shown: true },
            { tag: "area empty focused", type: "TextArea", text: "", focus: true, align: Qt.AlignLeft, shown: true },
            { tag: "area text", type: "TextArea", text: "x", focus: false, align: Qt.AlignLeft, shown: false },
            { tag: "area centred focused", type: "TextArea", text: "", focus: true, align: Qt.AlignHCenter, shown: false },
        ]
    }
    function test_placeholder(data) {
        const control = make(data.type, { text: data.text, placeholderText: "<i>Search</i>", horizontalAlignment: data.align })
        const placeholder = placeholderOf(control)
        if (data.focus)
            mouseClick(control)
        compare(placeholder.visible, data.shown)
        compare(placeholder.text, "<i>Search</i>")
        compare(placeholder.color, viewTheme().disabledTextColor)
        compare(placeholder.horizontalAlignment, data.align)
        compare(placeholder.x, control.leftPadding)
        compare(placeholder.y, control.topPadding)
        compare(placeholder.width, control.width - control.leftPadding - control.rightPadding)
        // Typing hides it, deleting shows it again.
        if (data.focus && data.text === "") {
            keyClick(Qt.Key_A)
            verify(!placeholder.visible)
            keyClick(Qt.Key_Backspace)
            compare(placeholder.visible, data.shown)
        }
        // Focus loss shows it again where empty.
        control.focus = false
        compare(placeholder.visible, data.text === "")
    }

    // Set after creation, each value reaches the placeholder.
    function test_placeholderFollows_data() {
        const cases = []
        for (const type of ["TextField", "TextArea"]) {
            cases.push({ tag: type + " text", type: type, prop: "placeholderText", value: "Later", read: "text" })
            cases.push({ tag: type + " colour", type: type, prop: "placeholderTextColor", value: "#ff0000", read: "color" })
            cases.push({ tag: type + " font", type: type, prop: "font.pixelSize", value: 31, read: "font.pixelSize" })
            cases.push({ tag: type + " bottom align", type: type, prop: "verticalAlignment", value: Text.AlignBottom, read: "verticalAlignment" })
            cases.push({ tag: type + " right align", type: type, prop: "horizontalAlignment", value: Text.AlignRight, read: "horizontalAlignment" })
            cases.push({ tag: type + " native render", type: type, prop: "renderType", value: Text.NativeRendering, read: "renderType" })
        }
        return cases
    }
    function test_placeholderFollows(data) {
        const control = make(data.type, { placeholderText: "Early", width: 250, height: 90 })
        const placeholder = placeholderOf(control)
        const path = data.prop.split(".")
        if (path.length === 2)
            control[path[0]][path[1]] = data.value
        else
            control[data.prop] = data.value
        const readPath = data.read.split(".")
        const shown = readPath.length === 2 ? placeholder[readPath[0]][readPath[1]] : placeholder[data.read]
        if (data.prop === "placeholderTextColor")
            verify(Qt.colorEqual(shown, data.value))
        else
            compare(shown, data.value)

        // Paddings and size: the placeholder keeps to the padded area.
        control.leftPadding = 11
        control.rightPadding = 13
        control.topPadding = 5
        control.bottomPadding = 7
        control.width = 180
        control.height = 70
        compare(placeholder.x, 11)
        compare(placeholder.y, 5)
        compare(placeholder.width, 180 - 11 - 13)
        compare(placeholder.height, 70 - 5 - 7)

        // Text set by the application hides it; cleared, it shows again.
        control.text = "typed"
        verify(!placeholder.visible)
        control.text = ""
        verify(placeholder.visible)
    }

    function test_longPlaceholderElided() {
        const control = make("TextField", { placeholderText: "A placeholder far longer than the field can show in its width" })
        const placeholder = placeholderOf(control)
        verify(placeholder.truncated)
        verify(placeholder.implicitWidth > placeholder.width)
        compare(control.implicitWidth, 200)
    }

    function test_cursor_data() {
        return [
            { tag: "field focused", type: "TextField", readOnly: false, select: false, cursor: true },
            { tag: "field read-only", type: "TextField", readOnly: true, select: false, cursor: false },
            { tag: "field selection", type: "TextField", readOnly: false, select: true, cursor: false },
            { tag: "area focused", type: "TextArea", readOnly: false, select: false, cursor: true },
            { tag: "area read-only", type: "TextArea", readOnly: true, select: false, cursor: false },
            { tag: "area selection", type: "TextArea", readOnly: false, select: true, cursor: false },
        ]
    }
    function test_cursor(data) {
        const control = make(data.type, { text: "Some words", readOnly: data.readOnly })
        // Before focus: no cursor shown.
        const findCursor = () => {
            for (let i = 0; i < control.children.length; ++i) {
                if (control.children[i] instanceof Impl.CursorDelegate)
                    return control.children[i]
            }
            return null
        }
        const before = findCursor()
        verify(!before || !before.visible)
        mouseClick(control)
        verify(control.activeFocus)
        if (data.select)
            control.selectAll()
        const cursor = findCursor()
        compare(cursor !== null && cursor.visible, data.cursor)
        if (data.cursor) {
            compare(cursor.x, Math.floor(control.cursorRectangle.x))
            compare(cursor.item.color, control.color)
        }
    }

    // The documents' own components (cursor) still work in a type derived from them.
    function test_derivedTypes_data() {
        return [
            { tag: "TextField", component: derivedField },
            { tag: "TextArea", component: derivedArea },
        ]
    }
    function test_derivedTypes(data) {
        const control = createTemporaryObject(data.component, testCase)
        mouseClick(control)
        verify(control.activeFocus)
        let cursor = null
        for (let i = 0; i < control.children.length; ++i) {
            if (control.children[i] instanceof Impl.CursorDelegate)
                cursor = control.children[i]
        }
        verify(cursor && cursor.visible)
        verify(placeholderOf(control).visible)
    }

    // Right to left: the text starts at the right; the paddings keep their sides.
    function test_rightToLeft_data() {
        return [
            { tag: "TextField", type: "TextField" },
            { tag: "TextArea", type: "TextArea" },
        ]
    }
    function test_rightToLeft(data) {
        const control = make(data.type, { width: 300, placeholderText: "Name" })
        control.LayoutMirroring.enabled = true
        control.LayoutMirroring.childrenInherit = true
        // A field's alignment is set and mirrors; an area's follows its text's direction.
        control.text = data.type === "TextField" ? "abc" : "\u05e9\u05dc\u05d5\u05dd"
        compare(control.effectiveHorizontalAlignment, Qt.AlignRight)
        mouseClick(control)
        control.cursorPosition = 0
        verify(control.cursorRectangle.x > control.width / 2, `cursor at ${control.cursorRectangle.x}`)
        compare(control.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(control.rightPadding, Impl.Units.mediumHorizontalPadding)
    }

    // Mirroring that reaches a field from an ancestor, as applications set it: on an item
    // above a layout, the children inheriting it.
    Component {
        id: mirroredItem
        Item {
            width: 400
            height: 300
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
    Component {
        id: mirroredColumn
        Item {
            readonly property Item field: declaredField
            readonly property Item area: declaredArea
            width: 400
            height: 300
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Column {
                x: 10
                y: 10
                TextField { id: declaredField; placeholderText: "Hint" }
                TextArea { id: declaredArea; placeholderText: "Hint" }
            }
        }
    }
    // The same, the mirroring applied as the item completes, before the fields complete.
    Component {
        id: columnMirroredOnCompletion
        Item {
            id: lateRoot
            readonly property Item field: lateField
            readonly property Item area: lateArea
            width: 400
            height: 300
            LayoutMirroring.childrenInherit: true
            Column {
                x: 10
                y: 10
                TextField { id: lateField; placeholderText: "Hint" }
                TextArea { id: lateArea; placeholderText: "Hint" }
            }
            Binding { target: lateRoot; property: "LayoutMirroring.enabled"; value: true }
        }
    }
    function makeMirrored(type, mirror, props) {
        const declared = { "declared in a column under a mirrored item": mirroredColumn,
                           "mirrored by a binding as the column completes": columnMirroredOnCompletion }
        if (declared[mirror]) {
            const control = createTemporaryObject(declared[mirror], testCase)[type === "TextField" ? "field" : "area"]
            for (const name in props)
                control[name] = props[name]
            return control
        }
        switch (mirror) {
        case "made under a mirrored item":
            return createTemporaryObject(type === "TextField" ? fieldComponent : areaComponent,
                                         createTemporaryObject(mirroredItem, testCase), props)
        case "moved under a mirrored item": {
            const control = make(type, props)
            control.parent = createTemporaryObject(mirroredItem, testCase)
            return control
        }
        }
        const control = make(type, props)
        if (mirror !== "none") {
            control.LayoutMirroring.enabled = true
            control.LayoutMirroring.childrenInherit = mirror === "inherited"
        }
        return control
    }

    // The placeholder starts where typed text starts, so the hint and the caret are on one
    // side: mirrored with the children or the control alone, or by an ancestor before or after
    // the control is made (Qt 6.4 announces no new effective alignment then), with the
    // application's own alignment set while mirrored, with right-to-left text before, and
    // with paddings that differ.
    function test_placeholderSide_data() {
        const cases = []
        for (const type of ["TextField", "TextArea"]) {
            for (const mirror of ["none", "inherited", "control alone", "made under a mirrored item",
                                  "declared in a column under a mirrored item",
                                  "mirrored by a binding as the column completes", "moved under a mirrored item"]) {
                cases.push({ tag: `${type}, mirrored: ${mirror}`, type: type, mirror: mirror })
                cases.push({ tag: `${type}, mirrored: ${mirror}, left-aligned`, type: type, mirror: mirror,
                             align: Qt.AlignLeft })
                cases.push({ tag: `${type}, mirrored: ${mirror}, right-aligned`, type: type, mirror: mirror,
                             align: Qt.AlignRight })
            }
            cases.push({ tag: `${type}, Hebrew placeholder`, type: type, mirror: "none",
                         placeholder: "\u05e9\u05dd \u05de\u05e9\u05ea\u05de\u05e9" })
            cases.push({ tag: `${type}, emptied of Hebrew text`, type: type, mirror: "none",
                         before: "\u05e9\u05dc\u05d5\u05dd" })
            cases.push({ tag: `${type}, emptied of Hebrew text, mirrored`, type: type, mirror: "inherited",
                         before: "\u05e9\u05dc\u05d5\u05dd" })
            cases.push({ tag: `${type}, emptied of Hebrew text, made under a mirrored item`, type: type,
                         mirror: "made under a mirrored item", before: "\u05e9\u05dc\u05d5\u05dd" })
        }
        return cases
    }
    function test_placeholderSide(data) {
        const control = makeMirrored(data.type, data.mirror,
                                     { width: 300, placeholderText: data.placeholder || "Hint",
                                       leftPadding: 11, rightPadding: 23 })
        compare(control.LayoutMirroring.enabled, data.mirror !== "none")
        if (data.align !== undefined)
            control.horizontalAlignment = data.align
        if (data.before) {
            control.text = data.before
            control.text = ""
        }
        const placeholder = placeholderOf(control)
        verify(placeholder.visible)
        // Laid out in the padded area, the paddings on their own sides.
        compare(placeholder.x, control.leftPadding)
        compare(placeholder.width, control.width - control.leftPadding - control.rightPadding)
        const right = placeholder.effectiveHorizontalAlignment === Qt.AlignRight
        verify(right || placeholder.effectiveHorizontalAlignment === Qt.AlignLeft)
        // Where the placeholder's text starts: its left or its right end.
        const hint = right ? placeholder.x + placeholder.width : placeholder.x

        mouseClick(control)
        verify(control.activeFocus)
        verify(placeholder.visible)
        keyClick(Qt.Key_A)
        verify(!placeholder.visible)
        // The typed letter starts on the same side and at the same place: the caret after it
        // at the hint's right end, or one letter's advance right of its left end.
        const advance = control.positionToRectangle(1).x - control.positionToRectangle(0).x
        verify(advance > 1)
        fuzzyCompare(control.cursorRectangle.x, right ? hint : hint + advance, 1.5)
        // Deleted again: the hint comes back on that side, the caret with it.
        keyClick(Qt.Key_Backspace)
        verify(placeholder.visible)
        compare(placeholder.effectiveHorizontalAlignment, right ? Qt.AlignRight : Qt.AlignLeft)
        fuzzyCompare(control.cursorRectangle.x, hint, 1.5)
    }
}
