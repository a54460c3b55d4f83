import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// ComboBoxBackground and TextEditBackground on template controls.
TestCase {
    id: testCase
    name: "EditBackgrounds"
    width: 400
    height: 200
    visible: true
    when: windowShown

    Component {
        id: comboComponent
        T.ComboBox {
            id: combo
            x: 20
            y: 20
            width: 120
            height: 30
            hoverEnabled: true
            model: ["one", "two"]
            background: Impl.ComboBoxBackground {
                control: combo
            }
        }
    }

    Component {
        id: fieldComponent
        T.TextField {
            id: field
            x: 20
            y: 20
            width: 120
            height: 30
            hoverEnabled: true
            background: Impl.TextEditBackground {}
        }
    }

    Component {
        id: otherFocusComponent
        Item {
            x: 200
            y: 20
            width: 50
            height: 30
            property alias field: field
            TextInput {
                id: field
                anchors.fill: parent
            }
        }
    }

    function lerp(a, b, ratio) {
        return Qt.rgba(a.r + (b.r - a.r) * ratio, a.g + (b.g - a.g) * ratio,
                       a.b + (b.b - a.b) * ratio, a.a + (b.a - a.a) * ratio)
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

    function expectedColor(bg, name) {
        const theme = bg.Tessaro.Theme
        switch (name) {
        case "alternate": return theme.alternateBackgroundColor
        case "background": return theme.backgroundColor
        case "flat": return Qt.rgba(theme.backgroundColor.r, theme.backgroundColor.g, theme.backgroundColor.b, 0)
        case "focus": return theme.focusColor
        case "buttonSeparator": {
            const light = Tessaro.ColorUtils.brightnessForColor(theme.backgroundColor) === Tessaro.ColorUtils.Light
            return lerp(theme.backgroundColor, theme.textColor, light ? 0.3 : 0.15)
        }
        }
        fail("unknown colour " + name)
    }

    function childWith(item, property) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i][property] !== undefined)
                return item.children[i]
        }
        return null
    }

    function test_comboStates_data() {
        return [
            { tag: "idle", state: {}, visible: true, color: "background", border: "buttonSeparator", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "idle flat", state: { flat: true }, visible: false, color: "flat", border: "buttonSeparator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "hovered", state: { hover: true }, visible: true, color: "background", border: "focus", shadow: true, shadowOpacity: 1, ring: false },
            { tag: "hovered flat", state: { flat: true, hover: true }, visible: true, color: "flat", border: "focus", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "down", state: { down: true }, visible: true, color: "alternate", border: "focus", shadow: true, shadowOpacity: 0, ring: false },
            { tag: "down flat", state: { flat: true, down: true }, visible: true, color: "alternate", border: "focus", shadow: false, shadowOpacity: 0, ring: false },
            { tag: "editable", state: { editable: true }, visible: true, color: "background", border: "buttonSeparator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "editable flat", state: { editable: true, flat: true }, visible: true, color: "flat", border: "buttonSeparator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "visual focus", state: { focus: true }, visible: true, color: "background", border: "focus", shadow: true, shadowOpacity: 1, ring: true },
            { tag: "visual focus flat", state: { flat: true, focus: true }, visible: true, color: "flat", border: "focus", shadow: false, shadowOpacity: 1, ring: true },
            { tag: "disabled", state: { enabled: false }, visible: true, color: "background", border: "buttonSeparator", shadow: false, shadowOpacity: 1, ring: false },
            { tag: "disabled down", state: { enabled: false, down: true }, visible: true, color: "alternate", border: "focus", shadow: false, shadowOpacity: 0, ring: false },
        ]
    }

    function test_comboStates(data) {
        const properties = {}
        for (const key of ["flat", "down", "editable", "enabled"]) {
            if (data.state[key] !== undefined)
                properties[key] = data.state[key]
        }
        const combo = createTemporaryObject(comboComponent, testCase, properties)
        verify(combo)
        const bg = combo.background
        if (data.state.hover)
            mouseMove(combo, 10, 10)
        if (data.state.focus)
            combo.forceActiveFocus(Qt.TabFocusReason)
        compare(combo.hovered, !!data.state.hover)
        compare(combo.visualFocus, !!data.state.focus)

        compare(bg.visible, data.visible, "visible")
        tryVerify(() => Qt.colorEqual(bg.color, expectedColor(bg, data.color)), 1000, "fill " + data.color)
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, data.border)), 1000, "border " + data.border)
        sameColor(bg.color, expectedColor(bg, data.color), "fill")
        sameColor(bg.border.color, expectedColor(bg, data.border), "border")

        const shadow = childWith(bg, "topLeftRadius")
        verify(shadow)
        compare(shadow.visible, data.shadow, "shadow")
        compare(shadow.opacity, data.shadowOpacity, "shadow opacity")
        const ring = childWith(bg, "baseRadius")
        compare(ring.visible, data.ring, "focus ring")
        compare(ring.item !== null, data.ring)
    }

    function test_comboMetrics() {
        const combo = createTemporaryObject(comboComponent, testCase)
        const bg = combo.background
        compare(bg.implicitHeight, Impl.Units.mediumControlHeight)
        compare(bg.radius, Impl.Units.smallRadius)
        compare([bg.topLeftRadius, bg.topRightRadius, bg.bottomLeftRadius, bg.bottomRightRadius], [5, 5, 5, 5])
        compare(bg.border.width, 1)
        compare(childWith(bg, "baseRadius").baseRadius, bg.radius)
        compare(childWith(bg, "topLeftRadius").radius, bg.radius)
    }

    // Pressing fades the fill; releasing drops it at once.
    function test_comboAnimations() {
        const combo = createTemporaryObject(comboComponent, testCase)
        const bg = combo.background
        combo.down = true
        verify(!Qt.colorEqual(bg.color, expectedColor(bg, "alternate")))
        tryVerify(() => Qt.colorEqual(bg.color, expectedColor(bg, "alternate")), 1000)
        combo.down = false
        sameColor(bg.color, expectedColor(bg, "background"), "release does not fade")
        sameColor(bg.border.color, expectedColor(bg, "buttonSeparator"), "border drops back at once")
    }

    function test_fieldStates_data() {
        return [
            { tag: "idle", hover: false, reason: -1, border: "buttonSeparator", ring: false },
            { tag: "hovered", hover: true, reason: -1, border: "focus", ring: false },
            { tag: "mouse focus", hover: false, reason: Qt.MouseFocusReason, border: "focus", ring: false },
            { tag: "other focus", hover: false, reason: Qt.OtherFocusReason, border: "focus", ring: false },
            { tag: "tab focus", hover: false, reason: Qt.TabFocusReason, border: "focus", ring: true },
            { tag: "backtab focus", hover: false, reason: Qt.BacktabFocusReason, border: "focus", ring: true },
            { tag: "shortcut focus", hover: false, reason: Qt.ShortcutFocusReason, border: "focus", ring: true },
        ]
    }

    function test_fieldStates(data) {
        const field = createTemporaryObject(fieldComponent, testCase)
        verify(field)
        const bg = field.background
        compare(bg.control, field, "without `control` it decorates its parent")
        if (data.hover)
            mouseMove(field, 10, 10)
        if (data.reason >= 0)
            field.forceActiveFocus(data.reason)
        compare(bg.visualFocus, data.ring)
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, data.border)), 1000, "border")
        sameColor(bg.border.color, expectedColor(bg, data.border), "border")
        sameColor(bg.color, expectedColor(bg, "background"), "the fill never changes")
        const ring = childWith(bg, "baseRadius")
        compare(ring.visible, data.ring, "focus ring")
        compare(ring.item !== null, data.ring)
    }

    function test_fieldMetrics() {
        const field = createTemporaryObject(fieldComponent, testCase)
        const bg = field.background
        compare(bg.implicitHeight, Impl.Units.mediumControlHeight)
        compare(bg.implicitWidth, bg.implicitHeight)
        compare(bg.radius, Impl.Units.smallRadius)
        compare(bg.border.width, 1)
        compare(childWith(bg, "baseRadius").baseRadius, bg.radius)
        // No shadow.
        compare(childWith(bg, "topLeftRadius"), null)
        field.enabled = false
        sameColor(bg.color, expectedColor(bg, "background"), "disabled keeps the fill")
    }

    function test_fieldAnimations() {
        const field = createTemporaryObject(fieldComponent, testCase)
        const bg = field.background
        field.forceActiveFocus(Qt.MouseFocusReason)
        verify(!Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), "focusing fades the border")
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), 1000)
        verify(!field.hovered)
        testCase.forceActiveFocus()
        verify(!field.activeFocus)
        sameColor(bg.border.color, expectedColor(bg, "buttonSeparator"), "losing focus drops it at once")
    }

    // A `control` without `hovered` and `focusReason` counts as neither hovered nor
    // keyboard-focused; its active focus still colours the border.
    function test_controlWithoutHoverAndReason() {
        const scene = createTemporaryObject(otherFocusComponent, testCase)
        const bg = createTemporaryQmlObject("import org.quarn.solvane.impl as Impl; Impl.TextEditBackground { anchors.fill: parent; z: -1 }", scene)
        compare(bg.control, scene)
        bg.control = scene.field
        scene.field.forceActiveFocus(Qt.TabFocusReason)
        verify(scene.field.activeFocus)
        compare(bg.visualFocus, false)
        tryVerify(() => Qt.colorEqual(bg.border.color, expectedColor(bg, "focus")), 1000)
        compare(childWith(bg, "baseRadius").visible, false)
    }

    // Without a parent and without a control it draws its idle look and prints nothing;
    // given a parent later, it decorates it.
    function test_withoutControl() {
        const bg = bareBackground.createObject(null)
        compare(bg.control, null)
        compare(bg.visualFocus, false)
        sameColor(bg.border.color, expectedColor(bg, "buttonSeparator"), "idle border")
        const scene = createTemporaryObject(otherFocusComponent, testCase)
        bg.parent = scene
        compare(bg.control, scene)
        bg.destroy()
    }
    Component {
        id: bareBackground
        Impl.TextEditBackground {}
    }
}
