import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// ComboBox: layout and implicit size, the editable box's separator and pressed area, wheel
// stepping, widest-text sizing, the pop-up list with every model kind, keyboard and mouse.
TestCase {
    id: testCase
    name: "ComboBox"
    width: 600
    height: 500
    visible: true
    when: windowShown

    readonly property int spacing: Tessaro.Units.mediumSpacing
    readonly property int iconSize: Tessaro.Units.iconSizes.sizeForLabels

    Component { id: comboComponent; ComboBox { x: 100; y: 20 } }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: plainItem; Item {} }
    Component {
        id: viewSet
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }
    Component {
        id: buttonSet
        Item {
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
        }
    }
    FontMetrics { id: metrics }
    ListModel {
        id: fruitModel
        ListElement { name: "Apple" }
        ListElement { name: "Banana" }
        ListElement { name: "Cherry" }
    }
    TestStringModel { id: cppModel; texts: ["Alpha", "Beta", "Gamma"] }

    property var durations: []
    function initTestCase() {
        durations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                     Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
    }
    function cleanup() {
        SolvaneTest.releaseAnimationClock()
        SolvaneTest.setFrameworkDurations(durations[0], durations[1], durations[2], durations[3])
    }

    function createCombo(props) {
        return createTemporaryObject(comboComponent, testCase, props)
    }
    function openPopup(combo) {
        combo.popup.open()
        tryCompare(combo.popup, "opened", true)
        return combo.popup.contentItem
    }
    // The editable box's line and pressed area, found by their own members anywhere over
    // the background; null when not built.
    function findIn(item, member) {
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i][member] !== undefined)
                return children[i]
            const found = findIn(children[i], member)
            if (found)
                return found
        }
        return null
    }
    function separatorOf(combo) {
        const decoration = findIn(combo.background, "comboBox")
        return decoration ? decoration.children[0] : null
    }
    function pressedAreaOf(combo) {
        return findIn(combo.background, "leftRadius")
    }
    // x of an item in the box's coordinates.
    function xIn(combo, item) {
        return item.mapToItem(combo, 0, 0).x
    }
    function labelOf(row) {
        const children = row.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i] instanceof Text)
                return children[i]
        }
        return null
    }
    function rowAt(combo, index) {
        return combo.popup.contentItem.itemAtIndex(index)
    }

    function test_defaults() {
        const combo = createCombo({ model: ["One", "Two"] })
        compare(combo.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(combo.Tessaro.Theme.inherit, false)
        combo.editable = true
        compare(combo.Tessaro.Theme.colorSet, Tessaro.Theme.View)
        combo.editable = false
        compare(combo.spacing, spacing)
        compare(combo.hoverEnabled, Application.styleHints.useHoverEffects)
        compare(combo.horizontalPadding, 0)
        compare(combo.topPadding, 0)
        compare(combo.__isContentItemTextInput, true)

        const indicator = combo.indicator
        verify(indicator instanceof Tessaro.Icon)
        compare(indicator.source, "arrow-down")
        compare(indicator.implicitWidth, iconSize)
        compare(indicator.implicitHeight, iconSize)
        compare(combo.__indicatorMargin, 2 * spacing + iconSize)
        compare(combo.leftPadding, 0)
        compare(combo.rightPadding, 2 * spacing + iconSize)
        compare(indicator.x, combo.availableWidth + spacing)
        compare(indicator.y, (combo.availableHeight - indicator.height) / 2)

        const field = combo.contentItem
        verify(field instanceof TextInput)
        verify(field.visualFocus !== undefined, "the style's text field")
        // The field pads itself vertically.
        compare(field.topPadding, Tessaro.Units.largeSpacing)
        compare(field.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(field.rightPadding, 0)
        compare(field.text, "One")
        compare(field.enabled, false)
        compare(field.autoScroll, false)
        compare(field.readOnly, true)
        compare(field.background, null)
        // The disabled field draws in the box's own text colour.
        const reference = createTemporaryObject(buttonSet, testCase)
        verify(Qt.colorEqual(field.color, reference.Tessaro.Theme.textColor))

        verify(combo.background instanceof Impl.ComboBoxBackground)
        compare(combo.background.control, combo)

        const popup = combo.popup
        verify(popup instanceof T.Menu)
        compare(popup.padding, Tessaro.Units.smallSpacing)
        compare(popup.focus, false)
        compare(popup.delegate, combo.delegate)
        const list = popup.contentItem
        verify(list instanceof ListView)
        compare(list.model, combo.delegateModel)
        compare(list.keyNavigationWraps, true)
        compare(list.highlightMoveDuration, Tessaro.Units.shortDuration)
        compare(list.highlightMoveVelocity, Tessaro.Units.gridUnit * 20)
        compare(list.T.ScrollBar.vertical.z, 9999, "the style's scroll bar")
    }

    function test_editableField() {
        const combo = createCombo({ model: ["One", "Two"], editable: true })
        const field = combo.contentItem
        compare(field.enabled, true)
        compare(field.autoScroll, true)
        compare(field.readOnly, false)
        combo.editText = "Typed"
        compare(field.text, "Typed")
        const reference = createTemporaryObject(viewSet, testCase)
        verify(Qt.colorEqual(field.color, reference.Tessaro.Theme.textColor))
        // Read-only while the box is pressed.
        mousePress(combo, combo.width - 5, combo.height / 2)
        compare(combo.down, true)
        compare(field.readOnly, true)
        mouseRelease(combo, combo.width - 5, combo.height / 2)
    }

    // The indicator's width counts twice: once in the padding, once on its own.
    function test_implicitSize() {
        const combo = createCombo({ model: ["One"] })
        combo.contentItem.implicitWidth = 100
        compare(combo.implicitWidth, 144)
        compare(combo.implicitHeight, Math.max(Impl.Units.mediumControlHeight, combo.contentItem.implicitHeight, iconSize))
        combo.padding = 3
        compare(combo.implicitWidth, 150)
    }

    // Mirrored on the box alone or on the box and its children: the indicator, the field's
    // indent, the line and the pressed area all move to the other side, the line and the
    // pressed area beside the arrow.
    function test_mirrored_data() {
        return [
            { tag: "box and children", childrenInherit: true },
            { tag: "box alone", childrenInherit: false },
        ]
    }
    function test_mirrored(data) {
        const combo = createCombo({ model: ["One"], editable: true, width: 200 })
        combo.LayoutMirroring.enabled = true
        combo.LayoutMirroring.childrenInherit = data.childrenInherit
        verify(combo.mirrored)
        compare(combo.leftPadding, 2 * spacing + iconSize)
        compare(combo.rightPadding, 0)
        compare(combo.indicator.x, spacing)
        compare(combo.contentItem.leftPadding, 0)
        compare(combo.contentItem.rightPadding, Impl.Units.mediumHorizontalPadding)
        // The line one spacing after the arrow, on the content area's edge.
        const separator = separatorOf(combo)
        compare(xIn(combo, separator), combo.leftPadding - separator.width)
        compare(xIn(combo, separator) + separator.width, combo.indicator.x + combo.indicator.width + spacing)
        const area = pressedAreaOf(combo)
        compare(xIn(combo, area), 0)
        compare(area.width, combo.leftPadding)
        // Back to left to right: on the right again.
        combo.LayoutMirroring.enabled = false
        compare(xIn(combo, separator), combo.width - combo.rightPadding)
        compare(xIn(combo, area), combo.width - combo.rightPadding)
        compare(xIn(combo, area) + area.width, combo.width)
    }

    // The line between the editable text and the arrow, and its accent.
    function test_separator() {
        const combo = createCombo({ model: ["One"], editable: true, hoverEnabled: true })
        const separator = separatorOf(combo)
        compare(separator.visible, true)
        compare(separator.width, Impl.Units.smallBorder)
        // On the content area's edge, one line width into the indicator's margin.
        compare(xIn(combo, separator), combo.width - combo.rightPadding)
        compare(separator.y, combo.contentItem.topPadding)
        compare(separator.height, combo.height - combo.contentItem.topPadding - combo.contentItem.bottomPadding)
        const theme = combo.Tessaro.Theme
        const view = createTemporaryObject(viewSet, testCase).Tessaro.Theme
        const resting = Impl.Theme.separatorColorHelper(view.backgroundColor, view.textColor, 0.2)
        verify(Qt.colorEqual(separator.color, resting), `${separator.color} != ${resting}`)
        // The pointer over the arrow accents the line; over the text it does not.
        mouseMove(combo, combo.width - 5, combo.height / 2)
        tryCompare(combo, "hovered", true)
        tryVerify(() => Qt.colorEqual(separator.color, theme.focusColor))
        if (combo.contentItem.hovered !== undefined) {
            mouseMove(combo, 10, combo.height / 2)
            tryCompare(combo.contentItem, "hovered", true)
            tryVerify(() => Qt.colorEqual(separator.color, resting))
        }
        mouseMove(testCase, 5, 490)
        // Not editable: neither the line nor the pressed area is built.
        combo.editable = false
        compare(separatorOf(combo), null)
        compare(pressedAreaOf(combo), null)
    }

    // The editable box's pressed area: at once at full opacity, faded out and hidden after
    // release; never for a box that is not editable.
    function test_pressedArea() {
        verify(SolvaneTest.setFrameworkDurations(100, 200, 400, 800))
        const combo = createCombo({ model: ["One", "Two"], editable: true })
        const area = pressedAreaOf(combo)
        compare(area.visible, false)
        compare(area.opacity, 0)
        compare(area.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(area.Tessaro.Theme.inherit, false)
        compare(area.border.width, Impl.Units.smallBorder)
        compare(xIn(combo, area), xIn(combo, separatorOf(combo)))
        compare(xIn(combo, area) + area.width, combo.width)
        mousePress(combo, combo.width - 5, combo.height / 2)
        compare(area.visible, true)
        compare(area.opacity, 1)
        // The button colours, whatever the box's own set.
        const reference = createTemporaryObject(buttonSet, testCase)
        verify(Qt.colorEqual(area.color, reference.Tessaro.Theme.alternateBackgroundColor))
        verify(Qt.colorEqual(area.border.color, reference.Tessaro.Theme.focusColor))
        mouseRelease(combo, combo.width - 5, combo.height / 2)
        // The box stays down while its list is open.
        tryCompare(combo.popup, "opened", true)
        compare(area.opacity, 1)
        // Timed by the test's own clock: the list's fade, then the area's.
        SolvaneTest.holdAnimationClock()
        combo.popup.close()
        for (let t = 0; t < 2000 && combo.down; t += 16) {
            SolvaneTest.advanceAnimationClock(16)
            wait(0)
        }
        compare(combo.down, false)
        // The area stays shown while it fades out.
        verify(area.visible, "shown while fading")
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 48)
        tryCompare(area, "visible", false, 1000)
        compare(area.opacity, 0)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.longDuration + 48)
        tryCompare(combo.popup, "visible", false)

        combo.editable = false
        mousePress(combo)
        compare(combo.down, true)
        compare(pressedAreaOf(combo), null)
        mouseRelease(combo)
        combo.popup.close()
    }

    // The pressed area rounds its outer corners only; the box's other corners stay as the
    // background draws them.
    function test_pressedAreaCorners_data() {
        return [
            { tag: "left to right", mirrored: false },
            { tag: "right to left, box alone", mirrored: true, childrenInherit: false },
            { tag: "right to left, box and children", mirrored: true, childrenInherit: true },
        ]
    }
    function test_pressedAreaCorners(data) {
        const combo = createCombo({ model: ["One", "Two"], editable: true, width: 160, height: 40 })
        combo.LayoutMirroring.enabled = data.mirrored
        combo.LayoutMirroring.childrenInherit = !!data.childrenInherit
        const area = pressedAreaOf(combo)
        compare(area.topLeftRadius, data.mirrored ? area.radius : 0)
        compare(area.bottomLeftRadius, data.mirrored ? area.radius : 0)
        compare(area.topRightRadius, data.mirrored ? 0 : area.radius)
        compare(area.bottomRightRadius, data.mirrored ? 0 : area.radius)
        verify(area.radius >= 2)
        mousePress(combo, data.mirrored ? 5 : combo.width - 5, combo.height / 2)
        compare(area.opacity, 1)
        waitForRendering(combo)
        const image = grabImage(testCase)
        const origin = area.mapToItem(testCase, 0, 0)
        const border = area.border.color
        const isBorder = (c) => Math.abs(c.r - border.r) < 0.05 && Math.abs(c.g - border.g) < 0.05
                                && Math.abs(c.b - border.b) < 0.05
        const x0 = Math.round(origin.x), y0 = Math.round(origin.y)
        const w = Math.round(area.width) - 1, h = Math.round(area.height) - 1
        const pixel = (p) => image.pixel(x0 + p[0], y0 + p[1])
        // Outer corners: the very corner pixel is off the rounded border; inner corners:
        // square, the border runs into the corner.
        const outer = data.mirrored ? [[0, 0], [0, h]] : [[w, 0], [w, h]]
        const inner = data.mirrored ? [[w, 0], [w, h]] : [[0, 0], [0, h]]
        for (const p of outer)
            verify(!isBorder(pixel(p)), `outer corner ${p} rounded (${pixel(p)})`)
        for (const p of inner)
            verify(isBorder(pixel(p)), `inner corner ${p} square (${pixel(p)})`)
        mouseRelease(combo, data.mirrored ? 5 : combo.width - 5, combo.height / 2)
    }

    // One step per 15 degrees turned, up to the previous item; smaller turns add up except
    // against the end they point at; nothing while the list is open or with fewer than two
    // items. Deltas are eighths of a degree.
    function test_wheel_data() {
        return [
            { tag: "+15 in the middle", count: 5, start: 2, turns: [120], expected: 1 },
            { tag: "-15 in the middle", count: 5, start: 2, turns: [-120], expected: 3 },
            { tag: "three turns of +5", count: 5, start: 2, turns: [40, 40, 40], expected: 1, steps: [2, 2, 1] },
            { tag: "one turn of +45", count: 5, start: 2, turns: [360], expected: 1 },
            { tag: "+5 at the first item", count: 5, start: 0, turns: [40, 40, 40, 40], expected: 0 },
            { tag: "+15 at the first item", count: 5, start: 0, turns: [120], expected: 0 },
            { tag: "-5 at the last item, then up", count: 5, start: 4, turns: [-40, -40, 40, 40, 40], expected: 3 },
            { tag: "one item", count: 1, start: 0, turns: [-120], expected: 0 },
            { tag: "no items", count: 0, start: -1, turns: [-120], expected: -1 },
            { tag: "list open", count: 5, start: 2, turns: [120], expected: 2, open: true },
        ]
    }
    function test_wheel(data) {
        const combo = createCombo({ model: data.count, currentIndex: data.start })
        if (data.open)
            openPopup(combo)
        for (let i = 0; i < data.turns.length; ++i) {
            mouseWheel(combo, combo.width / 2, combo.height / 2, 0, data.turns[i])
            if (data.steps)
                compare(combo.currentIndex, data.steps[i], `after turn ${i}`)
        }
        compare(combo.currentIndex, data.expected)
    }

    // The widest-text rule: the field's implicit width is the widest item text's bounding
    // width or advance, at least 20, plus the field's indent, rounded up.
    function widest(combo, texts) {
        metrics.font = combo.font
        let w = 20
        for (const t of texts)
            w = Math.max(w, metrics.boundingRect(t).width, metrics.advanceWidth(t))
        return Math.ceil(w + Impl.Units.mediumHorizontalPadding)
    }
    function test_widestText() {
        const texts = ["Short", "The widest text of these", "Middle one"]
        const combo = createCombo({ implicitContentWidthPolicy: ComboBox.WidestText, model: texts })
        const field = combo.contentItem
        const expected = widest(combo, texts)
        verify(expected > 20 + Impl.Units.mediumHorizontalPadding)
        compare(field.implicitWidth, expected)
        compare(combo.implicitWidth, expected + iconSize + combo.leftPadding + combo.rightPadding)
        // Narrow texts, or none: 20 and the indent.
        combo.model = ["a", "b"]
        compare(field.implicitWidth, 20 + Impl.Units.mediumHorizontalPadding)
        combo.model = []
        compare(field.implicitWidth, 20 + Impl.Units.mediumHorizontalPadding)
        // Appending measures again; a text changed in place does not.
        combo.model = fruitModel
        combo.textRole = "name"
        fruitModel.append({ name: "A grapefruit of great length" })
        compare(field.implicitWidth, widest(combo, ["A grapefruit of great length"]))
        fruitModel.setProperty(3, "name", "Fig")
        compare(field.implicitWidth, widest(combo, ["A grapefruit of great length"]))
        fruitModel.remove(3)
        compare(field.implicitWidth, widest(combo, ["Apple", "Banana", "Cherry"]))
        // Switching to the content's own width keeps the last measure.
        combo.implicitContentWidthPolicy = ComboBox.ContentItemImplicitWidth
        fruitModel.append({ name: "A grapefruit of great length" })
        compare(field.implicitWidth, widest(combo, ["Apple", "Banana", "Cherry"]))
        fruitModel.remove(3)
    }
    Component {
        id: completedCombo
        ComboBox {
            implicitContentWidthPolicy: ComboBox.WidestTextWhenCompleted
            model: ["One", "Two items wide"]
        }
    }
    function test_widestTextWhenCompleted() {
        const combo = createTemporaryObject(completedCombo, testCase)
        const field = combo.contentItem
        compare(field.implicitWidth, widest(combo, ["Two items wide"]))
        combo.model = ["One", "Two items wide", "A third, the widest item"]
        compare(field.implicitWidth, widest(combo, ["Two items wide"]))
        combo.font.pixelSize = 20
        compare(field.implicitWidth, widest(combo, ["A third, the widest item"]))
    }
    function test_contentItemImplicitWidth() {
        const combo = createCombo({ model: ["One", "A longer text than the current"] })
        const field = combo.contentItem
        const own = field.implicitWidth
        compare(combo.implicitContentWidth, own)
        combo.font.pixelSize = 20
        combo.model = ["x", "y", "z"]
        verify(field.implicitWidth !== widest(combo, ["x"]) || own === 20)
    }

    // Rows: the style's menu item with no reserved room, highlighted with the box's
    // highlighted index, hover from the box.
    function test_rows() {
        const combo = createCombo({ model: ["One", "Two", "Three"], currentIndex: 1 })
        const list = openPopup(combo)
        const row = rowAt(combo, 0)
        verify(row instanceof T.MenuItem)
        compare(row.text, "One")
        compare(row.__reserveSpaceForIndicator, false)
        compare(row.__reserveSpaceForIcon, false)
        compare(row.__reserveSpaceForArrow, false)
        compare(row.hoverEnabled, combo.hoverEnabled)
        compare(row.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(row.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(row.implicitWidth, row.leftPadding + row.implicitContentWidth + row.rightPadding)
        compare(row.width, list.width)
        compare(row.background.visible, false)
        compare(rowAt(combo, 1).highlighted, true)
        compare(row.highlighted, false)
        verify(list.highlightItem instanceof Impl.ListViewHighlight)
        compare(list.highlightItem.alwaysCurveCorners, true)
        compare(list.highlightItem.count, 3)
        compare(list.highlightItem.currentIndex, 1)
        combo.highlightedIndex === 1
        compare(rowAt(combo, 1).Tessaro.Theme.colorSet, Tessaro.Theme.Button)
    }

    // Texts from application data show as text: markup stays visible as characters.
    function test_markupShowsAsText() {
        const combo = createCombo({ model: ["<b>bold</b>", "<img src=x>"] })
        compare(combo.contentItem.text, "<b>bold</b>")
        openPopup(combo)
        const label = labelOf(rowAt(combo, 0))
        verify(label)
        // The rich text holds the characters escaped, with at most the mnemonic's underline.
        const shown = (text) => text.replace(/<\/?u>|<span><\/span>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                                    .replace(/&quot;/g, "\"").replace(/&amp;/g, "&")
        compare(shown(label.text), "<b>bold</b>")
        verify(label.text.replace(/<\/?u>|<span><\/span>/g, "").indexOf("<") < 0, label.text)
        compare(shown(labelOf(rowAt(combo, 1)).text), "<img src=x>")
    }

    // Every kind of model: the shown text, the rows' texts, and choosing with the mouse and
    // the keyboard.
    function test_models_data() {
        return [
            { tag: "string list", model: ["Red", "Green", "Blue"], role: "", texts: ["Red", "Green", "Blue"] },
            { tag: "number", model: 3, role: "", texts: ["0", "1", "2"] },
            { tag: "object array", model: [{ label: "North" }, { label: "East" }, { label: "South" }], role: "label",
              texts: ["North", "East", "South"] },
            { tag: "ListModel", model: fruitModel, role: "name", texts: ["Apple", "Banana", "Cherry"] },
            { tag: "C++ model", model: cppModel, role: "display", texts: ["Alpha", "Beta", "Gamma"] },
            { tag: "C++ model, no role", model: cppModel, role: "", texts: ["Alpha", "Beta", "Gamma"] },
        ]
    }
    function test_models(data) {
        const combo = createCombo({ textRole: data.role, model: data.model })
        compare(combo.count, 3)
        compare(combo.displayText, data.texts[0])
        compare(combo.contentItem.text, data.texts[0])

        // Open with a click, walk with the keyboard, accept with Return.
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        verify(combo.activeFocus)
        for (let i = 0; i < 3; ++i)
            tryCompare(rowAt(combo, i), "text", data.texts[i])
        keyClick(Qt.Key_Down)
        compare(combo.highlightedIndex, 1)
        compare(combo.popup.contentItem.currentIndex, 1)
        keyClick(Qt.Key_Down)
        compare(combo.highlightedIndex, 2)
        keyClick(Qt.Key_Up)
        compare(combo.highlightedIndex, 1)
        keyClick(Qt.Key_Return)
        compare(combo.currentIndex, 1)
        compare(combo.contentItem.text, data.texts[1])
        tryCompare(combo.popup, "visible", false)

        // Choose a row with the mouse.
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        mouseClick(rowAt(combo, 2))
        compare(combo.currentIndex, 2)
        compare(combo.displayText, data.texts[2])
        tryCompare(combo.popup, "visible", false)

        // Escape closes without choosing.
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Escape)
        tryCompare(combo.popup, "visible", false)
        compare(combo.currentIndex, 2)
    }

    // A row's text follows its model's data.
    function test_rowTextFollowsData() {
        const combo = createCombo({ textRole: "display", model: cppModel })
        openPopup(combo)
        cppModel.setText(1, "Bravo")
        tryCompare(rowAt(combo, 1), "text", "Bravo")
        cppModel.setText(1, "Beta")
    }

    // The list opens below the box, centred on it: as wide as the box, or wider and
    // overhanging both sides equally.
    function test_popupGeometry_data() {
        return [ { tag: "narrow list", text: "a", wide: false }, { tag: "wide list", text: "A text far wider than its box, to widen the list", wide: true } ]
    }
    function test_popupGeometry(data) {
        const combo = createCombo({ model: ["b", data.text], width: 120 })
        const list = openPopup(combo)
        tryVerify(() => list.implicitWidth > 0)
        const natural = list.implicitWidth + 2 * Tessaro.Units.smallSpacing
        compare(combo.popup.implicitWidth, natural)
        compare(data.wide, natural > 120)
        compare(combo.popup.width, Math.max(120, natural))
        compare(combo.popup.x, (120 - combo.popup.width) / 2)
        compare(combo.popup.y, combo.height)
        compare(combo.popup.height, list.contentHeight + 2 * Tessaro.Units.smallSpacing)
        // Another model: the width follows its rows, not the rows that were.
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        combo.model = ["c", "d"]
        openPopup(combo)
        compare(combo.popup.width, 120)
    }

    // The list scrolls and clips only when taller than the window.
    function test_scrolling() {
        const combo = createCombo({ model: 40 })
        const list = openPopup(combo)
        verify(list.contentHeight > testCase.height)
        compare(list.interactive, true)
        compare(list.clip, true)
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        combo.model = 3
        openPopup(combo)
        compare(list.interactive, false)
        compare(list.clip, false)
    }
    function test_noWindow() {
        const combo = createTemporaryObject(comboComponent, null, { model: 3 })
        compare(combo.popup.contentItem.interactive, false)
        compare(combo.popup.topMargin, 0)
        compare(combo.popup.leftMargin, 0)
    }

    // The validator decides whether the edit text is acceptable.
    Component {
        id: validatedCombo
        ComboBox {
            editable: true
            validator: RegularExpressionValidator { regularExpression: /(red|blue|green)?/ }
        }
    }
    function test_acceptableInput_data() {
        return [
            { tag: "intermediate", text: "blu", acceptable: false },
            { tag: "whole word", text: "blue", acceptable: true },
            { tag: "another word", text: "green", acceptable: true },
            { tag: "empty", text: "", acceptable: true },
        ]
    }
    function test_acceptableInput(data) {
        const combo = createTemporaryObject(validatedCombo, testCase)
        combo.editText = data.text
        compare(combo.contentItem.text, data.text)
        compare(combo.acceptableInput, data.acceptable)
    }

    // An application's own content item is the one the box uses and reads; the style's
    // field is never built.
    Component {
        id: textContentCombo
        ComboBox {
            editable: true
            padding: 3
            implicitContentWidthPolicy: ComboBox.WidestText
            model: ["One", "A longer text"]
            contentItem: Text { text: "own" }
        }
    }
    Component {
        id: fieldContentCombo
        ComboBox {
            editable: true
            padding: 3
            implicitContentWidthPolicy: ComboBox.WidestText
            model: ["One", "A longer text"]
            contentItem: T.TextField { implicitWidth: 77; topPadding: 4; bottomPadding: 5 }
        }
    }
    function test_ownContentItem_data() {
        return [
            { tag: "Text", component: textContentCombo, textInput: false, top: 0, bottom: 0 },
            { tag: "text field", component: fieldContentCombo, textInput: true, top: 4, bottom: 5 },
        ]
    }
    function test_ownContentItem(data) {
        const combo = createTemporaryObject(data.component, testCase, { width: 200 })
        verify(combo.contentItem.text !== undefined)
        compare(combo.__isContentItemTextInput, data.textInput)
        compare(combo.__textField, null, "the style's field was built")
        if (data.textInput)
            compare(combo.contentItem.implicitWidth, 77, "the widest-text rule wrote to the application's field")
        // The line spans the paddings, and the field's own vertical paddings where it has them.
        const separator = separatorOf(combo)
        compare(separator.y, 3 + data.top)
        compare(separator.height, combo.height - 6 - data.top - data.bottom)
    }

    // Opening shows the current row, whatever the model's size; the list builds only the
    // rows that show.
    function test_opensAtCurrentRow_data() {
        return [
            { tag: "100 rows at 50", count: 100, current: 50 },
            { tag: "1000 rows at 500", count: 1000, current: 500 },
            { tag: "1000 rows at the last", count: 1000, current: 999 },
            { tag: "50 rows at the first", count: 50, current: 0 },
            { tag: "200 rows at the first", count: 200, current: 0 },
            { tag: "1000 rows at the first", count: 1000, current: 0 },
        ]
    }
    function test_opensAtCurrentRow(data) {
        const combo = createCombo({ model: data.count, currentIndex: data.current })
        const list = openPopup(combo)
        const row = rowAt(combo, data.current)
        verify(row, "the current row is built")
        verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height,
               `row at ${row.y} in ${list.contentY}..${list.contentY + list.height}`)
        compare(row.highlighted, true)
        // The pop-up fits the window; the list holds the rows in view and no more.
        verify(combo.popup.height <= testCase.height)
        let built = 0
        const children = list.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i] instanceof T.MenuItem)
                ++built
        }
        verify(built <= Math.ceil(list.height / row.height) + 1, `${built} rows built`)
    }

    // Rows show their data as written, take no mnemonic and leave other controls' letters.
    Component { id: submitButton; Button { text: "Submit" } }
    function test_rowsAreData_data() {
        return [
            { tag: "R&D", text: "R&D" },
            { tag: "AT&T", text: "AT&T" },
            { tag: "&Sugar", text: "&Sugar" },
            { tag: "a && b", text: "a && b" },
            { tag: "Sugar", text: "Sugar" },
        ]
    }
    function test_rowsAreData(data) {
        const button = createTemporaryObject(submitButton, testCase, { x: 300, y: 300 })
        compare(button.Tessaro.MnemonicData.sequence, "Alt+S")
        const combo = createCombo({ model: [data.text, "Other"] })
        compare(combo.contentItem.text, data.text)
        openPopup(combo)
        const row = rowAt(combo, 0)
        compare(row.text, data.text)
        compare(row.Tessaro.MnemonicData.sequence, "")
        const label = labelOf(row)
        verify(label.text.indexOf("<u>") < 0, label.text)
        const shown = label.text.replace(/<span><\/span>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                                .replace(/&amp;/g, "&")
        compare(shown, data.text)
        compare(button.Tessaro.MnemonicData.sequence, "Alt+S")
        combo.popup.close()
        tryCompare(combo.popup, "visible", false)
        compare(button.Tessaro.MnemonicData.sequence, "Alt+S")
    }

    // The pop-up stays inside the window, wherever the box is; long rows elide.
    function test_popupInsideWindow_data() {
        return [
            { tag: "left edge", x: 0 },
            { tag: "middle", x: 225 },
            { tag: "right edge", x: 450 },
        ]
    }
    function test_popupInsideWindow(data) {
        const combo = createCombo({ model: ["Short", "x".repeat(300)], x: data.x, width: 150 })
        openPopup(combo)
        const popup = combo.popup
        compare(popup.width, testCase.width - popup.leftMargin - popup.rightMargin)
        const origin = popup.contentItem.mapToItem(testCase, 0, 0)
        verify(origin.x - popup.leftPadding >= popup.leftMargin, `left edge at ${origin.x}`)
        verify(origin.x - popup.leftPadding + popup.width <= testCase.width - popup.rightMargin,
               `right edge at ${origin.x - popup.leftPadding + popup.width}`)
        const row = rowAt(combo, 1)
        compare(row.width, popup.contentItem.width)
        tryCompare(labelOf(row), "truncated", true)
        compare(labelOf(rowAt(combo, 0)).truncated, false)
    }

    // Under the widest-text policies a box sized to its content shows its widest text whole,
    // after the field's indent.
    Component {
        id: fittedCombo
        ComboBox {
            width: implicitContentWidth + leftPadding + rightPadding
        }
    }
    function test_widestTextShownWhole_data() {
        const texts = [["Hex", "RGB", "HSV"], ["Short", "A wider entry", "Middle"]]
        const result = []
        for (const policy of [ComboBox.WidestText, ComboBox.WidestTextWhenCompleted]) {
            for (const mirrored of [false, true]) {
                for (const t of texts) {
                    result.push({ tag: `${t[0]}, ${policy === ComboBox.WidestText ? "WidestText" : "WhenCompleted"}${mirrored ? ", mirrored" : ""}`,
                                  policy: policy, mirrored: mirrored, texts: t })
                }
            }
        }
        return result
    }
    function test_widestTextShownWhole(data) {
        const combo = createTemporaryObject(fittedCombo, testCase, { implicitContentWidthPolicy: data.policy, model: data.texts })
        combo.LayoutMirroring.enabled = data.mirrored
        const field = combo.contentItem
        for (let i = 0; i < data.texts.length; ++i) {
            combo.currentIndex = i
            compare(field.text, data.texts[i])
            verify(field.contentWidth + field.leftPadding + field.rightPadding <= field.width,
                   `"${data.texts[i]}" ${field.contentWidth} + indent in ${field.width}`)
        }
    }

    // A box destroyed while its list fades out.
    function test_destroyWhileClosing() {
        const combo = createCombo({ model: ["One", "Two"] })
        openPopup(combo)
        combo.popup.close()
        verify(combo.popup.visible)
        combo.destroy()
        wait(Tessaro.Units.shortDuration + 50)
    }

    // Keys move the highlight while the pointer rests over the open list, as after a click
    // that opened it over the box: rows the list carries under the pointer as it follows the
    // keys must not take the highlight. The pointer takes it back once it moves.
    function test_keysUnderRestingPointer_data() {
        const genres = n => Array.from({ length: n }, (_, i) => "Genre " + i)
        return [
            { tag: "long, End", model: genres(500), keys: [Qt.Key_End], row: 499 },
            { tag: "long, Down x30", model: genres(500), keys: Array(30).fill(Qt.Key_Down), by: 30 },
            { tag: "long, End Home Down x3", model: genres(500),
              keys: [Qt.Key_End, Qt.Key_Home, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], row: 3 },
            { tag: "short, Up x3", model: genres(8), keys: Array(3).fill(Qt.Key_Up), by: -3 },
            { tag: "short, End Up", model: genres(8), keys: [Qt.Key_End, Qt.Key_Up], row: 6 },
        ]
    }
    function restOverList(combo) {
        const list = combo.popup.contentItem
        const at = list.mapToItem(testCase, list.width / 2, list.height / 2 + 3)
        mouseMove(testCase, at.x, at.y - 4)
        mouseMove(testCase, at.x, at.y)
        const row = list.indexAt(list.width / 2, list.contentY + list.height / 2 + 3)
        verify(row >= 0)
        tryCompare(combo, "highlightedIndex", row)
    }
    function test_keysUnderRestingPointer(data) {
        const combo = createCombo({ model: data.model, hoverEnabled: true })
        mouseClick(combo)
        tryCompare(combo.popup, "opened", true)
        const list = combo.popup.contentItem
        // The pointer comes to rest on a row of the list, which takes the highlight.
        restOverList(combo)

        // The keys go from there, or to where they say.
        const expected = data.by !== undefined ? combo.highlightedIndex + data.by : data.row
        verify(expected >= 0 && expected < data.model.length)

        SolvaneTest.holdAnimationClock()
        for (const key of data.keys) {
            keyClick(key)
            // The list follows to its end, then a frame runs with the pointer still.
            SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 48)
            waitForRendering(list, 200)
        }
        compare(combo.highlightedIndex, expected)
        keyClick(Qt.Key_Return)
        compare(combo.currentIndex, expected)
        compare(combo.currentText, "Genre " + expected)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.longDuration + 48)
        tryCompare(combo.popup, "visible", false)

        // Opened again, the rows follow the pointer, but not while keys move the list.
        mouseClick(combo)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.longDuration + 48)
        tryCompare(combo.popup, "opened", true)
        restOverList(combo)
        const rested = combo.highlightedIndex
        keyClick(Qt.Key_Up)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.shortDuration + 48)
        waitForRendering(list, 200)
        compare(combo.highlightedIndex, rested - 1)
        const y = [list.height / 4, list.height * 3 / 4, list.height - 4].find(
                      y => list.indexAt(list.width / 2, list.contentY + y) !== rested - 1)
        const row = list.indexAt(list.width / 2, list.contentY + y)
        verify(row >= 0)
        const p = list.mapToItem(testCase, list.width / 2, y)
        mouseMove(testCase, p.x, p.y - 2)
        mouseMove(testCase, p.x, p.y)
        tryCompare(combo, "highlightedIndex", row)
    }
}
