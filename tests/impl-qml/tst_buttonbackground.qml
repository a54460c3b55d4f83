import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// ButtonBackground on template buttons: fill, border, shadow and focus ring per state,
// which changes animate, and the segmented corners of button groups.
TestCase {
    id: testCase
    name: "ButtonBackground"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: buttonComponent
        T.Button {
            id: button
            x: 20
            y: 20
            // Templates have no implicit size of their own.
            width: 100
            height: 30
            hoverEnabled: true
            // As the style's push buttons do.
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
            background: Impl.ButtonBackground {
                control: button
            }
        }
    }

    Component {
        id: delayButtonComponent
        // A button without `flat` and `highlighted`.
        T.DelayButton {
            id: button
            x: 20
            y: 20
            width: 100
            height: 30
            hoverEnabled: true
            background: Impl.ButtonBackground {
                control: button
            }
        }
    }

    // Each test starts with the pointer away from the controls.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function sameColor(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               what + ": got " + actual + ", expected " + e)
    }

    function lerp(a, b, ratio) {
        return Qt.rgba(a.r + (b.r - a.r) * ratio, a.g + (b.g - a.g) * ratio,
                       a.b + (b.b - a.b) * ratio, a.a + (b.a - a.a) * ratio)
    }

    function separatorOf(item) {
        const theme = item.Tessaro.Theme
        const light = Tessaro.ColorUtils.brightnessForColor(theme.backgroundColor) === Tessaro.ColorUtils.Light
        return lerp(theme.backgroundColor, theme.textColor, light ? 0.3 : 0.15)
    }

    function expectedColor(bg, name) {
        const theme = bg.Tessaro.Theme
        switch (name) {
        case "alternate": return theme.alternateBackgroundColor
        case "background": return theme.backgroundColor
        case "flat": return Qt.rgba(theme.backgroundColor.r, theme.backgroundColor.g, theme.backgroundColor.b, 0)
        case "focus": return theme.focusColor
        case "separator": return separatorOf(bg)
        case "transparent": return Qt.rgba(0, 0, 0, 0)
        }
        fail("unknown colour " + name)
    }

    function shadowOf(bg) {
        for (let i = 0; i < bg.children.length; ++i) {
            if (bg.children[i].z === -1 && bg.children[i].color !== undefined)
                return bg.children[i]
        }
        return null
    }

    function focusRectOf(bg) {
        for (let i = 0; i < bg.children.length; ++i) {
            if (bg.children[i].baseRadius !== undefined)
                return bg.children[i]
        }
        return null
    }

    // Each row: the state the button is put in, and what the background shows. Colour names
    // refer to the background's theme (the Button set).
    function test_states_data() {
        return [
            { tag: "idle", state: {}, visible: true, color: "background", border: "separator", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "idle flat", state: { flat: true }, visible: false, color: "flat", border: "transparent", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "hovered", state: { hover: true }, visible: true, color: "background", border: "focus", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "hovered flat", state: { flat: true, hover: true }, visible: true, color: "flat", border: "focus", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "down", state: { down: true }, visible: true, color: "alternate", border: "focus", shadow: true, shadowOpacity: 0, ring: false },
            { tag: "down flat", state: { flat: true, down: true }, visible: true, color: "alternate", border: "focus", shadow: false, shadowOpacity: 0, ring: false },
            { tag: "checked", state: { checkable: true, checked: true }, visible: true, color: "alternate", border: "focus", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "checked flat", state: { flat: true, checkable: true, checked: true }, visible: true, color: "alternate", border: "focus", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "highlighted", state: { highlighted: true }, visible: true, color: "background", border: "focus", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "highlighted flat", state: { flat: true, highlighted: true }, visible: true, color: "flat", border: "focus", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "visual focus", state: { focus: true }, visible: true, color: "background", border: "focus", shadow: true, shadowOpacity: 1, ring: true },
            { tag: "visual focus flat", state: { flat: true, focus: true }, visible: true, color: "flat", border: "focus", shadow: false, shadowOpacity: 1, ring: true },
            { tag: "disabled", state: { enabled: false }, visible: true, color: "background", border: "separator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "disabled checked", state: { enabled: false, checkable: true, checked: true }, visible: true, color: "alternate", border: "separator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "disabled highlighted", state: { enabled: false, highlighted: true }, visible: true, color: "background", border: "separator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "disabled flat checked", state: { enabled: false, flat: true, checkable: true, checked: true }, visible: true, color: "alternate", border: "transparent", shadow: false, shadowOpacity: 1, ring: false },
        ]
    }

    function test_states(data) {
        const properties = { text: "Button" }
        for (const key of ["flat", "down", "checkable", "checked", "highlighted", "enabled"]) {
            if (data.state[key] !== undefined)
                properties[key] = data.state[key]
        }
        const button = createTemporaryObject(buttonComponent, testCase, properties)
        verify(button)
        const bg = button.background
        if (data.state.hover)
            mouseMove(button, button.width / 2, button.height / 2)
        if (data.state.focus)
            button.forceActiveFocus(Qt.TabFocusReason)
        compare(button.hovered, !!data.state.hover)
        compare(button.visualFocus, !!data.state.focus)

        compare(bg.visible, data.visible, "visible")
        // State changes after creation animate; wait for the end values.
        tryVerify(() => Qt.colorEqual(bg.color, expectedColor(bg, data.color)), 1000, "fill " + data.color + ": " + bg.color)
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, data.border)), 1000, "border " + data.border + ": " + bg.border.color)
        sameColor(bg.color, expectedColor(bg, data.color), "fill")
        sameColor(bg.border.color, expectedColor(bg, data.border), "border")
        compare(bg.border.width, 1)

        const shadow = shadowOf(bg)
        verify(shadow)
        compare(shadow.visible, data.shadow, "shadow")
        compare(shadow.opacity, data.shadowOpacity, "shadow opacity")
        const ring = focusRectOf(bg)
        verify(ring)
        compare(ring.visible, data.ring, "focus ring")
        compare(ring.item !== null, data.ring, "focus ring holds items only while visible")
        compare(ring.baseRadius, bg.radius)
    }

    // The colours a background is built with show at once: only later changes fade.
    function test_builtColoursAtOnce_data() {
        return [
            { tag: "highlighted", properties: { highlighted: true }, color: "background", border: "focus" },
            { tag: "checked", properties: { checkable: true, checked: true }, color: "alternate", border: "focus" },
            { tag: "down", properties: { down: true }, color: "alternate", border: "focus" },
            { tag: "flat checked", properties: { flat: true, checkable: true, checked: true }, color: "alternate", border: "focus" },
        ]
    }

    function test_builtColoursAtOnce(data) {
        const button = createTemporaryObject(buttonComponent, testCase, data.properties)
        verify(button)
        const bg = button.background
        sameColor(bg.color, expectedColor(bg, data.color), "fill")
        sameColor(bg.border.color, expectedColor(bg, data.border), "border")
    }

    Component {
        id: literalFillComponent
        T.Button {
            id: button
            width: 100
            height: 30
            background: Impl.ButtonBackground {
                control: button
                color: "#123456"
            }
        }
    }

    Component {
        id: boundFillComponent
        T.Button {
            id: button
            property color face: "#654321"
            width: 100
            height: 30
            background: Impl.ButtonBackground {
                control: button
                color: button.face
            }
        }
    }

    // A fill that the user of the background gives (as the delay button does) stays through
    // pressing and checking, and a bound one follows its binding.
    function test_givenFill_data() {
        return [
            { tag: "literal", comp: literalFillComponent, fill: "#123456" },
            { tag: "binding", comp: boundFillComponent, fill: "#654321", changed: "#abcdef" },
        ]
    }

    function test_givenFill(data) {
        const button = createTemporaryObject(data.comp, testCase, { checkable: true })
        verify(button)
        const bg = button.background
        sameColor(bg.color, data.fill, "built")
        button.down = true
        button.checked = true
        // Once the border's fade has ended, a fill fade begun with it would have ended too.
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), 1000, "the border follows the state")
        sameColor(bg.color, data.fill, "pressed and checked")
        button.down = undefined
        button.checked = false
        sameColor(bg.color, data.fill, "released")
        if (data.changed) {
            button.face = data.changed
            sameColor(bg.color, data.changed, "follows its binding")
        }
    }

    function test_metrics() {
        const button = createTemporaryObject(buttonComponent, testCase)
        const bg = button.background
        compare(bg.radius, Impl.Units.smallRadius)
        compare(bg.implicitHeight, Impl.Units.mediumControlHeight)
        compare(bg.implicitWidth, bg.implicitHeight)
        compare(bg.border.width, Impl.Units.smallBorder)
        compare(bg.topLeftRadius, bg.radius)
        compare(bg.bottomRightRadius, bg.radius)
        const shadow = shadowOf(bg)
        compare(shadow.radius, bg.radius)
        sameColor(shadow.color, Qt.rgba(0, 0, 0, 0.1), "shadow colour")
        // A round button gives the background its own radius: shadow and ring follow it.
        bg.radius = 12
        compare(shadow.radius, 12)
        compare(focusRectOf(bg).baseRadius, 12)
    }

    // A button without `flat`, `highlighted` and `editable` counts as neither.
    function test_buttonWithoutFlatAndHighlighted() {
        const button = createTemporaryObject(delayButtonComponent, testCase, { text: "Delay" })
        verify(button)
        const bg = button.background
        compare(bg.visible, true)
        sameColor(bg.color, expectedColor(bg, "background"), "fill")
        sameColor(bg.border.color, Impl.Theme.separatorColor(), "border")
        compare(bg.highlightBorder, false)
        compare(shadowOf(bg).visible, true)
    }

    // Pressing fades the fill in; releasing drops it at once. Hovering fades the border in,
    // leaving drops it at once.
    function test_animations() {
        const button = createTemporaryObject(buttonComponent, testCase, { text: "Button" })
        const bg = button.background
        const idleFill = expectedColor(bg, "background")
        const idleBorder = expectedColor(bg, "separator")
        verify(Tessaro.Units.shortDuration > 0)

        button.down = true
        verify(!Qt.colorEqual(bg.color, expectedColor(bg, "alternate")), "the press fades")
        tryVerify(() => Qt.colorEqual(bg.color, expectedColor(bg, "alternate")), 1000)
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), 1000)
        button.down = false
        sameColor(bg.color, idleFill, "the release does not fade")
        sameColor(bg.border.color, idleBorder, "the border drops back at once")

        mouseMove(button, 5, 5)
        verify(button.hovered)
        verify(!Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), "hover fades the border in")
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), 1000)
        sameColor(bg.color, idleFill, "hover leaves the fill")
        mouseMove(testCase, 1, 1)
        verify(!button.hovered)
        sameColor(bg.border.color, idleBorder, "leaving drops the border at once")

        // Checking fades in, unchecking drops at once.
        button.checkable = true
        button.checked = true
        verify(!Qt.colorEqual(bg.color, expectedColor(bg, "alternate")))
        tryVerify(() => Qt.colorEqual(bg.color, expectedColor(bg, "alternate")), 1000)
        button.checked = false
        sameColor(bg.color, idleFill, "unchecking does not fade")
    }

    Component {
        id: groupComponent
        Item {
            id: root
            width: 300
            height: 60
            property alias group: group
            property alias row: row
            property alias a: a
            property alias b: b
            property alias c: c
            property real spacing: 0
            T.ButtonGroup {
                id: group
            }
            Row {
                id: row
                x: 20
                y: 20
                spacing: root.spacing
                T.Button { id: a; width: 40; height: 24; background: Impl.ButtonBackground { control: a } }
                T.Button { id: b; width: 40; height: 24; background: Impl.ButtonBackground { control: b } }
                T.Button { id: c; width: 40; height: 24; background: Impl.ButtonBackground { control: c } }
            }
        }
    }

    function corners(button) {
        const bg = button.background
        return [bg.topLeftRadius, bg.topRightRadius, bg.bottomLeftRadius, bg.bottomRightRadius]
    }

    // Joins the buttons through their attached ButtonGroup.group, which is what the
    // background reads; joined one after the other they are listed in that order.
    function join(group, buttons) {
        for (const button of buttons)
            button.T.ButtonGroup.group = group
        compare(group.buttons.length, buttons.length)
        for (let i = 0; i < buttons.length; ++i)
            compare(group.buttons[i], buttons[i], "list order")
    }

    // Corners by the button's place in the group's `buttons` list.
    function test_groupCorners_data() {
        const r = 5
        return [
            { tag: "spacing 0", spacing: 0, a: [0, r, 0, r], b: [0, 0, 0, 0], c: [r, 0, r, 0] },
            { tag: "spacing -1", spacing: -1, a: [0, r, 0, r], b: [0, 0, 0, 0], c: [r, 0, r, 0] },
            { tag: "spacing 6", spacing: 6, a: [0, 0, 0, 0], b: [0, 0, 0, 0], c: [0, 0, 0, 0] },
        ]
    }

    function test_groupCorners(data) {
        const scene = createTemporaryObject(groupComponent, testCase, { spacing: data.spacing })
        verify(scene)
        for (const button of [scene.a, scene.b, scene.c])
            compare(corners(button), [5, 5, 5, 5], "no group: all corners round")
        join(scene.group, [scene.a, scene.b, scene.c])
        compare(scene.a.background.isFirstInButtonGroup, true)
        compare(scene.c.background.isLastInButtonGroup, true)
        compare(scene.b.background.isInButtonGroup, true)
        compare(corners(scene.a), data.a, "first")
        compare(corners(scene.b), data.b, "middle")
        compare(corners(scene.c), data.c, "last")
        // The shadow keeps the single radius.
        compare(shadowOf(scene.a.background).radius, 5)

        // Leaving the group restores the round corners.
        scene.b.T.ButtonGroup.group = null
        compare(scene.b.background.isInButtonGroup, false)
        compare(corners(scene.b), [5, 5, 5, 5])
        // Only the attached group counts: a button listed by the group alone is not in it.
        scene.group.addButton(scene.b)
        compare(scene.b.background.isInButtonGroup, false)
    }

    function test_groupSingleButton_data() {
        return [
            { tag: "spacing 0", spacing: 0, expected: [5, 5, 5, 5] },
            { tag: "spacing 6", spacing: 6, expected: [0, 0, 0, 0] },
        ]
    }

    function test_groupSingleButton(data) {
        const scene = createTemporaryObject(groupComponent, testCase, { spacing: data.spacing })
        join(scene.group, [scene.b])
        compare(corners(scene.b), data.expected)
    }

    Component {
        id: plainParent
        Item {}
    }

    // A parent without `spacing` never joins the segments.
    function test_groupInParentWithoutSpacing() {
        const scene = createTemporaryObject(groupComponent, testCase)
        scene.a.parent = plainParent.createObject(scene)
        join(scene.group, [scene.a, scene.b])
        compare(scene.a.background.zeroOrLessSpacing, false)
        compare(corners(scene.a), [0, 0, 0, 0])
        scene.a.parent = null
        compare(scene.a.background.zeroOrLessSpacing, false)
        compare(scene.b.background.zeroOrLessSpacing, true)
    }

    Component {
        id: declarativeGroupComponent
        Row {
            x: 20
            y: 20
            spacing: 0
            property alias leftButton: leftButton
            property alias rightButton: rightButton
            T.ButtonGroup { id: group }
            T.Button { id: leftButton; width: 40; height: 24; T.ButtonGroup.group: group; background: Impl.ButtonBackground { control: leftButton } }
            T.Button { id: rightButton; width: 40; height: 24; T.ButtonGroup.group: group; background: Impl.ButtonBackground { control: rightButton } }
        }
    }

    // Joined through the attached group, the list comes out in reverse declaration order:
    // the segmented bar then rounds its outer ends, as the pixels show.
    function test_declarativeGroupPixels() {
        const row = createTemporaryObject(declarativeGroupComponent, testCase)
        verify(row)
        compare(row.leftButton.background.buttonGroup, row.rightButton.background.buttonGroup)
        verify(row.leftButton.background.isLastInButtonGroup)
        verify(row.rightButton.background.isFirstInButtonGroup)
        compare(corners(row.leftButton), [5, 0, 5, 0])
        compare(corners(row.rightButton), [0, 5, 0, 5])

        waitForRendering(row)
        const image = grabImage(row)
        const fill = row.leftButton.background.color
        // Outer ends cut, inner ends square (border colour or fill there, not the window).
        verify(!Qt.colorEqual(image.pixel(0, 0), row.leftButton.background.border.color), "left outer corner cut")
        verify(!Qt.colorEqual(image.pixel(79, 0), row.rightButton.background.border.color), "right outer corner cut")
        sameColor(image.pixel(39, 0), row.leftButton.background.border.color, "left inner corner square")
        sameColor(image.pixel(40, 0), row.rightButton.background.border.color, "right inner corner square")
        sameColor(image.pixel(20, 12), fill, "fill")
    }
    Component {
        id: comboComponent
        T.ComboBox {
            id: combo
            x: 20
            y: 20
            width: 100
            height: 30
            hoverEnabled: true
            model: ["a", "b"]
            background: Impl.ComboBoxBackground {
                control: combo
            }
        }
    }

    Component {
        id: declaredColoursComponent
        T.Button {
            id: button
            x: 20
            y: 20
            width: 100
            height: 30
            hoverEnabled: true
            background: Impl.ButtonBackground {
                control: button
                color: "white"
                border.color: "#102030"
            }
        }
    }

    // Colours an application gives the background, from script or by declaration, stay
    // through hover, press and focus.
    function test_givenColoursStay_data() {
        return [
            { tag: "button, written", comp: buttonComponent, write: true },
            { tag: "combo box, written", comp: comboComponent, write: true },
            { tag: "button, declared", comp: declaredColoursComponent, write: false },
        ]
    }

    function test_givenColoursStay(data) {
        const control = createTemporaryObject(data.comp, testCase)
        verify(control)
        const bg = control.background
        if (data.write) {
            bg.color = "white"
            bg.border.color = "#102030"
        }
        mouseMove(control, control.width / 2, control.height / 2)
        tryCompare(control, "hovered", true)
        mousePress(control, control.width / 2, control.height / 2)
        verify(control.down)
        control.forceActiveFocus(Qt.TabFocusReason)
        wait(Tessaro.Units.shortDuration + 50)
        sameColor(bg.color, "white", "fill")
        sameColor(bg.border.color, "#102030", "border")
        mouseRelease(control, control.width / 2, control.height / 2)
        mouseMove(testCase, 1, 1)
        sameColor(bg.color, "white", "fill after release")
        sameColor(bg.border.color, "#102030", "border after release")
    }

    Component {
        id: derivedComponent
        T.Button {
            id: button
            width: 100
            height: 30
            checkable: true
            // A background of the application's that declares members of its own, some
            // with names the face could have used.
            background: Impl.ButtonBackground {
                property bool down: button.pressed
                property bool flat: false
                property bool editable: false
                property bool highlightBorder: false
                property int extra: 3
                control: button
            }
        }
    }

    Component {
        id: derivedComboComponent
        T.ComboBox {
            id: combo
            width: 100
            height: 30
            background: Impl.ComboBoxBackground {
                property bool down: combo.pressed
                property bool flat: true
                property bool highlightBorder: false
                control: combo
            }
        }
    }

    // A document derived from the pieces may declare members of its own, also under names
    // that the pieces use or that other faces have: it loads and keeps following its control.
    function test_derivedDocuments_data() {
        return [
            { tag: "button background", comp: derivedComponent },
            { tag: "combo-box background", comp: derivedComboComponent },
        ]
    }

    function test_derivedDocuments(data) {
        const control = createTemporaryObject(data.comp, testCase)
        verify(control)
        verify(control.background)
        compare(control.background.control, control)
        control.down = true
        tryVerify(() => Qt.colorEqual(control.background.color, expectedColor(control.background, "alternate")), 1000)
        control.down = undefined
    }
}
