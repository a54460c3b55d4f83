import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Colour fades of the pieces: a change into the highlight fades, the change back is
// immediate, whichever of the control's properties starts it.
TestCase {
    id: testCase
    name: "Fades"
    width: 400
    height: 300
    visible: true
    when: windowShown

    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    Component {
        id: checkBox
        T.CheckBox {
            id: c
            width: 100; height: 30
            indicator: Impl.CheckIndicator { control: c }
        }
    }
    Component {
        id: radioButton
        T.RadioButton {
            id: c
            width: 100; height: 30
            indicator: Impl.RadioIndicator { control: c }
        }
    }
    Component {
        id: switchButton
        T.Switch {
            id: c
            width: 100; height: 30
            indicator: Impl.SwitchIndicator { control: c }
        }
    }
    Component {
        id: slider
        T.Slider {
            id: c
            width: 100; height: 30
            handle: Impl.SliderHandle { control: c }
        }
    }
    Component {
        id: scrollBar
        T.ScrollBar {
            id: c
            width: 10; height: 100
            size: 0.5
            policy: T.ScrollBar.AlwaysOn
            contentItem: Impl.ScrollHandle { control: c; policy: c.policy; pressed: c.pressed }
        }
    }
    Component {
        id: button
        T.Button {
            id: c
            width: 100; height: 30
            background: Impl.ButtonBackground { control: c }
        }
    }
    function pieceOf(control, tag) {
        if (tag.startsWith("button"))
            return control.background
        if (tag.startsWith("switch"))
            return control.indicator.children[2] // the handle
        if (tag.startsWith("slider"))
            return control.handle
        if (tag.startsWith("scroll"))
            return control.contentItem
        return control.indicator
    }

    function test_fadeInOnly_data() {
        return [
            { tag: "check fill", comp: checkBox, prop: "color", on: c => c.checked = true, off: c => c.checked = false },
            { tag: "check border", comp: checkBox, prop: "border.color", on: c => c.down = true, off: c => c.down = undefined },
            { tag: "radio fill", comp: radioButton, prop: "color", on: c => c.checked = true, off: c => c.checked = false },
            { tag: "radio border", comp: radioButton, prop: "border.color", on: c => c.down = true, off: c => c.down = undefined },
            { tag: "switch handle border", comp: switchButton, prop: "border.color", on: c => c.down = true, off: c => c.down = undefined },
            { tag: "slider handle border", comp: slider, prop: "border.color", press: true },
            { tag: "scroll handle fill", comp: scrollBar, prop: "color", press: true },
            { tag: "button fill", comp: button, prop: "color", on: c => c.down = true, off: c => c.down = undefined },
            { tag: "button border", comp: button, prop: "border.color", on: c => c.down = true, off: c => c.down = undefined },
        ]
    }

    // A copy: a colour read from a property follows that property.
    function colourOf(piece, prop) {
        const c = prop === "color" ? piece.color : piece.border.color
        return [c.r, c.g, c.b, c.a]
    }

    function same(a, b) {
        return a.every((v, i) => Math.abs(v - b[i]) < 0.5 / 255)
    }

    function test_fadeInOnly(data) {
        verify(Tessaro.Units.shortDuration > 0)
        const control = createTemporaryObject(data.comp, testCase)
        const piece = pieceOf(control, data.tag)
        verify(piece)
        const rest = colourOf(piece, data.prop)
        if (data.press)
            mousePress(piece, piece.width / 2, piece.height / 2)
        else
            data.on(control)
        // Started, not finished: the new colour is reached over time.
        verify(same(colourOf(piece, data.prop), rest), "fades in")
        tryVerify(() => !same(colourOf(piece, data.prop), rest), 1000, "moves towards the highlight")
        if (data.press)
            mouseRelease(piece, piece.width / 2, piece.height / 2)
        else
            data.off(control)
        verify(same(colourOf(piece, data.prop), rest), "back at once")
    }

    // A piece created in the highlight shows it at once: a fade starts only with a change
    // after creation.
    function test_createdHighlighted_data() {
        return [
            { tag: "check fill", comp: checkBox, props: { checked: true }, prop: "color", role: "alternateBackgroundColor" },
            { tag: "check border", comp: checkBox, props: { checked: true }, prop: "border.color", role: "focusColor" },
            { tag: "check border pressed", comp: checkBox, props: { down: true }, prop: "border.color", role: "focusColor" },
            { tag: "radio fill", comp: radioButton, props: { checked: true }, prop: "color", role: "alternateBackgroundColor" },
            { tag: "radio border", comp: radioButton, props: { checked: true }, prop: "border.color", role: "focusColor" },
            { tag: "switch handle border", comp: switchButton, props: { down: true }, prop: "border.color", role: "focusColor" },
        ]
    }

    function test_createdHighlighted(data) {
        verify(Tessaro.Units.shortDuration > 0)
        const control = createTemporaryObject(data.comp, testCase, data.props)
        const piece = pieceOf(control, data.tag)
        const theme = control.indicator.Tessaro.Theme
        const c = theme[data.role]
        verify(same(colourOf(piece, data.prop), [c.r, c.g, c.b, c.a]))
    }
}
