import QtQuick
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane

// The raised faces fade from the colour they show to the highlight, never through a colour
// the theme did not give: every value of a fade is recorded with the animation clock in the
// test's hands.
TestCase {
    id: testCase
    name: "ButtonFades"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        // A view-coloured surface, as a tool bar or a page gives its tool buttons.
        Rectangle {
            property alias holder: holder
            width: 300
            height: 200
            Tessaro.Theme.colorSet: 0 // View
            Tessaro.Theme.inherit: false
            color: Tessaro.Theme.backgroundColor
            Item {
                id: holder
                anchors.fill: parent
            }
        }
    }

    Component { id: toolButton; ToolButton { x: 20; y: 20; text: "Tool" } }
    Component { id: flatButton; Button { x: 20; y: 20; text: "Flat"; flat: true } }
    Component { id: checkedButton; Button { x: 20; y: 20; text: "Checked"; checkable: true; checked: true } }
    Component { id: checkedBox; CheckBox { x: 20; y: 20; text: "Checked"; checked: true } }
    Component { id: checkedRadio; RadioButton { x: 20; y: 20; text: "Checked"; checked: true } }

    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        SolvaneTest.holdAnimationClock()
    }

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    function copy(c) { return Qt.rgba(c.r, c.g, c.b, c.a) }

    // Every channel of `c` lies within what the given theme colours span.
    function withinColours(c, colours) {
        for (const k of ["r", "g", "b"]) {
            const values = colours.map(x => x[k])
            if (c[k] < Math.min(...values) - 2 / 255 || c[k] > Math.max(...values) + 2 / 255)
                return false
        }
        return true
    }

    // Runs the clock through the fade, recording every colour the fill takes.
    function recordFill(bg, act) {
        const seen = []
        const record = () => seen.push(copy(bg.color))
        bg.colorChanged.connect(record)
        act()
        for (let t = 0; t <= Tessaro.Units.shortDuration + 50; t += 5)
            SolvaneTest.advanceAnimationClock(5, 5)
        bg.colorChanged.disconnect(record)
        return seen
    }

    function test_touchPressOnFlatButton_data() {
        return [
            { tag: "tool button", comp: toolButton },
            { tag: "flat button", comp: flatButton },
        ]
    }

    function test_touchPressOnFlatButton(data) {
        verify(Tessaro.Units.shortDuration > 0)
        const scene = createTemporaryObject(sceneComponent, testCase)
        const button = data.comp.createObject(scene.holder)
        const bg = button.background
        waitForRendering(scene)
        compare(bg.visible, false, "a flat button at rest shows no face")
        const surface = copy(scene.Tessaro.Theme.backgroundColor)

        const touch = touchEvent(button)
        const seen = recordFill(bg, () => touch.press(0, button, button.width / 2, button.height / 2).commit())
        verify(button.down)
        verify(bg.visible)
        const theme = bg.Tessaro.Theme
        const colours = [surface, copy(theme.backgroundColor), copy(theme.alternateBackgroundColor)]
        verify(seen.length > 2, "the fill fades: " + seen.length + " values")
        for (const c of seen)
            verify(withinColours(c, colours), "the fill took " + c + ", outside " + colours)
        verify(Qt.colorEqual(bg.color, theme.alternateBackgroundColor), "ends in the highlight")
        touch.release(0, button, button.width / 2, button.height / 2).commit()
        verify(!button.down)
    }

    // A piece created in its highlight inside a hidden item shows the highlight when first
    // shown, without a fade from a colour its theme never gave (it has none while hidden).
    function test_highlightShownLater_data() {
        return [
            { tag: "checked button", comp: checkedButton, piece: c => c.background },
            { tag: "checked check box", comp: checkedBox, piece: c => c.indicator },
            { tag: "checked radio button", comp: checkedRadio, piece: c => c.indicator },
        ]
    }

    function test_highlightShownLater(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.holder.visible = false
        const control = data.comp.createObject(scene.holder)
        const piece = data.piece(control)
        waitForRendering(scene)
        const seen = recordFill(piece, () => { scene.holder.visible = true })
        const theme = piece.Tessaro.Theme
        verify(Qt.colorEqual(piece.color, theme.alternateBackgroundColor), "checked fill: " + piece.color)
        for (const c of seen)
            verify(withinColours(c, [copy(theme.backgroundColor), copy(theme.alternateBackgroundColor)]),
                   "the fill took " + c)
    }
    // A colour scheme switched while the pieces show their highlight: they end in the new
    // scheme's colours, passing only through colours between the two schemes'.
    readonly property string darkScheme: [
        ["Window", "#2a2d31"], ["Button", "#31363b"], ["View", "#1d1f22"]
    ].map(s => "[Colors:" + s[0] + "]\nBackgroundNormal=" + s[1] + "\nForegroundNormal=#e8eaed\n").join("\n")

    Component {
        id: pieces
        Column {
            property alias button: button
            property alias box: box
            property alias radio: radio
            x: 20
            y: 20
            Button { id: button; text: "Checked"; checkable: true; checked: true }
            CheckBox { id: box; text: "Checked"; checked: true }
            RadioButton { id: radio; text: "Checked"; checked: true }
        }
    }

    function test_schemeSwitch() {
        const scene = createTemporaryObject(pieces, testCase)
        const all = [scene.button.background, scene.box.indicator, scene.radio.indicator]
        waitForRendering(scene)
        const light = all.map(p => copy(p.color))
        for (let i = 0; i < all.length; ++i)
            verify(Qt.colorEqual(light[i], all[i].Tessaro.Theme.alternateBackgroundColor))
        const seen = all.map(() => [])
        const recorders = all.map((p, i) => () => seen[i].push(copy(p.color)))
        all.forEach((p, i) => p.colorChanged.connect(recorders[i]))
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            for (let t = 0; t <= Tessaro.Units.shortDuration + 50; t += 5)
                SolvaneTest.advanceAnimationClock(5, 5)
            for (let i = 0; i < all.length; ++i) {
                const dark = copy(all[i].Tessaro.Theme.alternateBackgroundColor)
                verify(!Qt.colorEqual(dark, light[i]), "the scheme changes the highlight")
                verify(Qt.colorEqual(all[i].color, dark), "piece " + i + ": " + all[i].color + " != " + dark)
                for (const c of seen[i])
                    verify(withinColours(c, [light[i], dark]), "piece " + i + " took " + c)
            }
        } finally {
            all.forEach((p, i) => p.colorChanged.disconnect(recorders[i]))
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
    }
}
