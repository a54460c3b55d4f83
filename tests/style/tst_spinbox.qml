import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// SpinBox: button placement, paddings, sizes, colour sets, focus, editing and stepping.
TestCase {
    id: testCase
    name: "SpinBox"
    width: 500
    height: 400
    visible: true
    when: windowShown

    readonly property int m: Impl.Units.mediumControlHeight

    Component { id: spinComponent; SpinBox { x: 20; y: 20 } }
    Component { id: hoverParent; Control { hoverEnabled: true } }
    Component { id: otherValidator; IntValidator { bottom: 0; top: 5 } }
    Component {
        id: kilograms
        SpinBox {
            x: 20; y: 20
            to: 1000
            textFromValue: (value, locale) => value + " kg"
            valueFromText: (text, locale) => parseInt(text)
            validator: null
        }
    }

    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }
    function iconOf(indicator) {
        for (let i = 0; i < indicator.children.length; ++i) {
            if (indicator.children[i].source !== undefined)
                return indicator.children[i]
        }
        return null
    }

    function test_placement_data() {
        return [{ tag: "left to right", mirrored: false }, { tag: "mirrored", mirrored: true }]
    }
    function test_placement(data) {
        const spin = createTemporaryObject(spinComponent, testCase, { width: 200 })
        spin.LayoutMirroring.enabled = data.mirrored
        compare(spin.mirrored, data.mirrored)
        const down = spin.down.indicator
        const up = spin.up.indicator
        compare(down.width, m)
        compare(down.height, spin.height)
        compare(up.width, m)
        compare(down.x, data.mirrored ? 200 - m : 0)
        compare(up.x, data.mirrored ? 0 : 200 - m)
        // The arrow follows the button, not the side.
        compare(iconOf(down).source, "arrow-down")
        compare(iconOf(up).source, "arrow-up")
        compare(spin.leftPadding, m)
        compare(spin.rightPadding, m)
        compare(spin.topPadding, Tessaro.Units.mediumSpacing)
        compare(spin.bottomPadding, Tessaro.Units.mediumSpacing)
        compare(spin.spacing, Tessaro.Units.mediumSpacing)
        // The content fills the area between the buttons.
        compare(spin.contentItem.x, m)
        compare(spin.contentItem.width, 200 - 2 * m)

        // Without an up indicator its side pads by 0, on whichever side it stood.
        spin.up.indicator = null
        compare(data.mirrored ? spin.leftPadding : spin.rightPadding, 0)
        compare(data.mirrored ? spin.rightPadding : spin.leftPadding, m)
    }

    function test_sizes() {
        const spin = createTemporaryObject(spinComponent, testCase, { value: 5 })
        compare(spin.implicitWidth, 3 * m - 2 * Impl.Units.smallBorder)
        verify(spin.implicitHeight >= m)
        compare(spin.implicitHeight, Math.max(m, spin.contentItem.implicitHeight + 2 * Tessaro.Units.mediumSpacing))
        compare(spin.background.implicitHeight, m)
        // A wide value widens the box: content + both buttons.
        spin.to = 1000000000
        spin.value = 999999999
        const content = spin.contentItem
        verify(content.implicitWidth > m - 2 - 2 * Tessaro.Units.mediumSpacing)
        compare(spin.implicitWidth, content.implicitWidth + 2 * m)
    }

    function test_content() {
        const spin = createTemporaryObject(spinComponent, testCase, { value: 7 })
        const content = spin.contentItem
        verify(content instanceof TextField)
        compare(content.text, "7")
        compare(content.background, null)
        compare(content.leftPadding, spin.spacing)
        compare(content.rightPadding, spin.spacing)
        compare(content.topPadding, 0)
        compare(content.bottomPadding, 0)
        compare(content.horizontalAlignment, Qt.AlignHCenter)
        compare(content.verticalAlignment, Qt.AlignVCenter)
        compare(content.selectByMouse, true)
        compare(content.readOnly, false)
        compare(content.inputMethodHints, Qt.ImhDigitsOnly)
        compare(spin.inputMethodHints, Qt.ImhDigitsOnly)
        compare(spin.wheelEnabled, true)
        compare(spin.editable, true)
        // The content follows the spin box's colour set.
        compare(content.Tessaro.Theme.inherit, true)
        verify(Qt.colorEqual(content.color, spin.Tessaro.Theme.textColor))
        verify(Qt.colorEqual(content.selectionColor, spin.Tessaro.Theme.highlightColor))
        verify(Qt.colorEqual(content.selectedTextColor, spin.Tessaro.Theme.highlightedTextColor))
    }

    // What the spin box is given reaches its content.
    function test_forwarding() {
        const spin = createTemporaryObject(spinComponent, testCase)
        const content = spin.contentItem
        spin.inputMethodHints = Qt.ImhPreferNumbers
        compare(content.inputMethodHints, Qt.ImhPreferNumbers)
        const validator = createTemporaryObject(otherValidator, testCase)
        spin.validator = validator
        compare(content.validator, validator)
        spin.font.pixelSize = 23
        compare(content.font.pixelSize, 23)
        spin.palette.text = "#123456"
        verify(Qt.colorEqual(content.palette.text, "#123456"))
        spin.Accessible.name = "Quantity"
        spin.Accessible.description = "How many"
        compare(content.Accessible.name, "Quantity")
        compare(content.Accessible.description, "How many")
    }

    function test_validator() {
        const spin = createTemporaryObject(spinComponent, testCase, { from: 100, to: 0 })
        compare(spin.validator.bottom, 0)
        compare(spin.validator.top, 100)
        compare(spin.validator.locale, spin.locale.name)
    }

    function test_editable_data() {
        return [{ tag: "editable", editable: true }, { tag: "read-only", editable: false }]
    }
    function test_editable(data) {
        const spin = createTemporaryObject(spinComponent, testCase, { editable: data.editable })
        compare(spin.contentItem.readOnly, !data.editable)
        compare(spin.Tessaro.Theme.colorSet, data.editable ? Tessaro.Theme.View : Tessaro.Theme.Button)
        compare(spin.Tessaro.Theme.inherit, false)
        spin.editable = !data.editable
        compare(spin.contentItem.readOnly, data.editable)
        compare(spin.Tessaro.Theme.colorSet, data.editable ? Tessaro.Theme.Button : Tessaro.Theme.View)
        spin.background = null
        compare(spin.Tessaro.Theme.inherit, true)
    }

    function test_focus() {
        const spin = createTemporaryObject(spinComponent, testCase)
        const ring = spin.background.children[0]
        verify(ring instanceof Loader)
        // Tab into it: the content takes focus and the background shows the ring.
        spin.forceActiveFocus(Qt.TabFocusReason)
        verify(spin.contentItem.activeFocus)
        compare(spin.background.visualFocus, true)
        compare(ring.active, true)
        spin.focus = false
        compare(ring.active, false)

        // A click into the text: focus-coloured border, no ring.
        mouseClick(spin, spin.width / 2, spin.height / 2)
        verify(spin.activeFocus)
        compare(spin.background.visualFocus, false)
        compare(ring.active, false)
        tryVerify(() => Qt.colorEqual(spin.background.border.color, spin.Tessaro.Theme.focusColor))
    }

    function test_stepping() {
        const spin = createTemporaryObject(spinComponent, testCase, { value: 5, width: 200 })
        // Buttons: down on the left, up on the right.
        mouseClick(spin, spin.width - m / 2, spin.height / 2)
        compare(spin.value, 6)
        mouseClick(spin, m / 2, spin.height / 2)
        compare(spin.value, 5)
        // Keys.
        spin.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Up)
        compare(spin.value, 6)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(spin.value, 4)
        // Wheel.
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        compare(spin.value, 5)
        // Typed text becomes the value; the validator refuses letters.
        spin.contentItem.selectAll()
        keyClick(Qt.Key_4)
        keyClick(Qt.Key_2)
        keyClick(Qt.Key_A)
        compare(spin.contentItem.text, "42")
        keyClick(Qt.Key_Return)
        compare(spin.value, 42)
    }

    // The template converts; the content shows what it gives and hands back what is typed.
    function test_textFromValue() {
        const spin = createTemporaryObject(kilograms, testCase, { value: 3 })
        compare(spin.contentItem.text, "3 kg")
        spin.value = 4
        compare(spin.contentItem.text, "4 kg")
        spin.contentItem.forceActiveFocus(Qt.TabFocusReason)
        spin.contentItem.selectAll()
        keyClick(Qt.Key_7)
        keyClick(Qt.Key_Return)
        compare(spin.value, 7)
        compare(spin.contentItem.text, "7 kg")
    }

    function test_hoverRule() {
        const parentControl = createTemporaryObject(hoverParent, testCase)
        const spin = createTemporaryObject(spinComponent, parentControl)
        compare(spin.hoverEnabled, Application.styleHints.useHoverEffects)
        verify(Application.styleHints.useHoverEffects !== true)
    }

    // A pressed button shows its face; the face fades out after release.
    function test_pressedFace() {
        const spin = createTemporaryObject(spinComponent, testCase, { width: 200, hoverEnabled: true })
        const up = spin.up.indicator
        mousePress(spin, spin.width - m / 2, spin.height / 2)
        compare(spin.up.pressed, true)
        const face = up.children[1]
        compare(face.opacity, 1)
        compare(face.visible, true)
        mouseRelease(spin, spin.width - m / 2, spin.height / 2)
        tryCompare(face, "visible", false)
    }
}
