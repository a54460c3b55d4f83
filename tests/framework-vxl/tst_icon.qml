import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro
import SolvaneTest
import VxlTest

TestCase {
    id: testCase
    name: "Icon"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: iconComponent
        Tessaro.Icon {}
    }

    function initTestCase(): void {
        VxlFixture.useFixtureIconTheme()
    }

    function test_validity_data() {
        return [
            { tag: "theme name", source: "arrow-down", valid: true },
            { tag: "unknown name", source: "no-such-icon-here", valid: false },
            { tag: "empty", source: "", valid: false },
            { tag: "file path", source: VxlFixture.iconThemeDir + "/16x16/actions/edit-copy.png", valid: true },
            { tag: "file url", source: "file://" + VxlFixture.iconThemeDir + "/16x16/actions/edit-copy.png", valid: true },
            { tag: "missing file", source: "file:///no/such/icon.png", valid: false },
        ]
    }

    function test_validity(data) {
        const icon = createTemporaryObject(iconComponent, testCase, { source: data.source })
        verify(icon)
        compare(icon.valid, data.valid)
    }

    function test_validFollowsSource(): void {
        const icon = createTemporaryObject(iconComponent, testCase, { source: "arrow-up" })
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"validChanged\" }", testCase)
        spy.target = icon
        verify(icon.valid)
        icon.source = "no-such-icon-here"
        verify(!icon.valid)
        icon.source = "arrow-left"
        verify(icon.valid)
        icon.source = "arrow-right"
        compare(spy.count, 2)
    }

    function test_defaultsAndImplicitSize(): void {
        const icon = createTemporaryObject(iconComponent, testCase, { source: "arrow-down" })
        compare(icon.color, Qt.rgba(0, 0, 0, 0))
        verify(icon.cache)
        icon.implicitWidth = 16
        icon.implicitHeight = 22
        compare(icon.width, 16)
        compare(icon.height, 22)
    }

    Component {
        id: stageComponent
        // A white stage holding one 32 × 32 icon, in the Window colour set.
        Rectangle {
            property alias icon: icon
            width: 40
            height: 40
            color: "white"
            Tessaro.Theme.colorSet: Tessaro.Theme.Window
            Tessaro.Theme.inherit: false
            Tessaro.Icon { id: icon; width: 32; height: 32 }
        }
    }

    function test_drawing_data() {
        return [
            { tag: "text colour", source: "arrow-down", color: "transparent", expected: "text" },
            { tag: "coloured name", source: "arrow-down", color: "#ff0000", expected: "#ff0000" },
            { tag: "coloured without cache", source: "arrow-down", color: "#00ff00", expected: "#00ff00", cache: false },
            { tag: "coloured file", source: VxlFixture.iconThemeDir + "/32x32/actions/arrow-down.png", color: "#0000ff", expected: "#0000ff" },
        ]
    }

    function test_drawing(data) {
        const stage = createTemporaryObject(stageComponent, testCase)
        stage.icon.cache = data.cache ?? true
        stage.icon.color = data.color
        stage.icon.source = data.source
        waitForRendering(stage)
        const image = grabImage(stage)
        const expected = data.expected === "text" ? stage.Tessaro.Theme.textColor : data.expected
        // The arrow's middle is drawn in the colour; a corner stays empty.
        verify(Qt.colorEqual(image.pixel(16, 14), expected), "centre " + image.pixel(16, 14))
        verify(Qt.colorEqual(image.pixel(1, 30), "white"))
    }

    function test_redrawsOnChange(): void {
        const stage = createTemporaryObject(stageComponent, testCase)
        const text = String(stage.Tessaro.Theme.textColor)
        stage.icon.source = "arrow-down"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 20), text), "down " + grabImage(stage).pixel(16, 20))
        // Pointing up, the glyph ends above that point.
        stage.icon.source = "arrow-up"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 22), "white"))
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), text))
        stage.icon.color = "#ff0000"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), "#ff0000"))
        stage.icon.color = "transparent"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), text))
        // Smaller: drawn at the new size.
        stage.icon.width = 16
        stage.icon.height = 16
        waitForRendering(stage)
        const small = grabImage(stage)
        verify(Qt.colorEqual(small.pixel(8, 9), text))
        verify(Qt.colorEqual(small.pixel(16, 18), "white"))
        // An unknown name draws nothing.
        stage.icon.source = "no-such-icon-here"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(8, 9), "white"))
    }

    // The pixel at (x, y) of the stage as the window draws it now.
    function pixelOf(stage: Item, x: int, y: int): color {
        return grabImage(stage).pixel(x, y)
    }

    // Waits for the stage to show `expected` at (x, y): a theme may pass a change on later.
    // (Compared by value: a theme colour may be held in another colour model.)
    function expectPixel(stage: Item, x: int, y: int, expected: color, what: string): void {
        tryVerify(() => Qt.colorEqual(String(pixelOf(stage, x, y)), String(expected)), 5000,
                  what + ": " + pixelOf(stage, x, y) + " instead of " + expected)
    }

    // A monochrome theme icon takes the text colour of the colour set in force where it
    // stands, as the theme colours icons; a colour of the icon's own wins.
    function test_textColourOfTheSet_data() {
        return [
            { tag: "window", set: Tessaro.Theme.Window },
            { tag: "view", set: Tessaro.Theme.View },
            { tag: "button", set: Tessaro.Theme.Button },
            { tag: "selection", set: Tessaro.Theme.Selection },
            { tag: "tooltip", set: Tessaro.Theme.Tooltip },
            { tag: "header", set: Tessaro.Theme.Header },
        ]
    }

    function test_textColourOfTheSet(data) {
        const stage = createTemporaryObject(stageComponent, testCase)
        verify(stage.Tessaro.Theme.supportsIconColoring)
        stage.Tessaro.Theme.colorSet = data.set
        stage.icon.source = "arrow-down"
        const text = String(stage.Tessaro.Theme.textColor)
        expectPixel(stage, 16, 14, text, "text colour")
        stage.icon.color = "#ff0000"
        expectPixel(stage, 16, 14, "#ff0000", "own colour")
        stage.icon.color = "transparent"
        expectPixel(stage, 16, 14, text, "text colour again")
    }

    readonly property string darkScheme: ["View", "Window", "Button", "Selection"].map(
        (set, i) => "[Colors:" + set + "]\nBackgroundNormal=#202326\nForegroundNormal=" + ["#e0e0e0", "#d0d0d0", "#c0c0c0", "#ffffff"][i] + "\n").join("\n")

    // The colour follows what changes the text colour while the icon shows: another colour
    // set, a disabled stage, another colour scheme.
    function test_followsChanges(): void {
        const stage = createTemporaryObject(stageComponent, testCase, { "icon.source": "arrow-down" })
        const theme = stage.Tessaro.Theme
        const windowText = String(theme.textColor) // a copy, not a reference to the property
        expectPixel(stage, 16, 14, windowText, "window")
        theme.colorSet = Tessaro.Theme.Selection
        tryVerify(() => Qt.colorEqual(theme.textColor, "#ffffff"))
        expectPixel(stage, 16, 14, "#ffffff", "selection")
        theme.colorSet = Tessaro.Theme.Window
        expectPixel(stage, 16, 14, windowText, "window again")
        stage.enabled = false
        tryVerify(() => !Qt.colorEqual(theme.textColor, windowText))
        expectPixel(stage, 16, 14, theme.textColor, "disabled")
        stage.enabled = true
        tryVerify(() => Qt.colorEqual(theme.textColor, windowText))
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            tryCompare(theme, "textColor", "#d0d0d0")
            expectPixel(stage, 16, 14, "#d0d0d0", "dark")
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
        expectPixel(stage, 16, 14, windowText, "light again")
        // Moved under another colour set, it takes that set's text colour.
        const other = createTemporaryObject(stageComponent, testCase)
        other.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        other.icon.visible = false
        stage.icon.parent = other
        expectPixel(other, 16, 14, "#ffffff", "moved to a selection")
    }

    // Only a monochrome theme icon takes the text colour: a theme icon with colours of its
    // own (a blue disc with a grey mark) and a picture from a file stay exactly as drawn.
    function test_colourPicturesStay_data() {
        return [
            { tag: "multi-colour theme icon", source: "help-contents",
              points: [[16, 6, "#2060d0"], [16, 16, "#404040"]] },
            { tag: "grey file", source: VxlFixture.iconThemeDir + "/32x32/actions/arrow-down.png",
              points: [[16, 14, "#404040"]] },
            { tag: "multi-colour file", source: VxlFixture.iconThemeDir + "/32x32/actions/help-contents.png",
              points: [[16, 6, "#2060d0"], [16, 16, "#404040"]] },
        ]
    }

    function test_colourPicturesStay(data) {
        const stage = createTemporaryObject(stageComponent, testCase, { "icon.source": data.source })
        verify(stage.icon.valid)
        waitForRendering(stage)
        for (const point of data.points)
            expectPixel(stage, point[0], point[1], point[2], data.tag + " at " + point[0] + "," + point[1])
    }

    // An icon is drawn at its item's size, fitted and centred, but never into a picture
    // larger than any screen: a huge item neither allocates its whole size nor fails to.
    // Sizes that are not finite, or not positive, draw nothing.
    function test_hostileSizes_data() {
        return [
            { tag: "NaN", width: NaN, height: 32 },
            { tag: "+Infinity", width: Infinity, height: Infinity },
            { tag: "-Infinity", width: -Infinity, height: 32 },
            { tag: "0", width: 0, height: 0 },
            { tag: "negative", width: -50, height: -50 },
            { tag: "1e5 square", width: 1e5, height: 1e5 },
            { tag: "1e9 wide", width: 1e9, height: 32 },
            { tag: "1e9 square", width: 1e9, height: 1e9 },
        ]
    }
    function test_hostileSizes(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const stage = createTemporaryObject(stageComponent, testCase, { "icon.source": "arrow-down", "icon.color": "#ff0000" })
        stage.icon.width = data.width
        stage.icon.height = data.height
        waitForItemPolished(stage.icon)
        wait(20)
        // Back to its usual size, it draws as before.
        stage.icon.width = 32
        stage.icon.height = 32
        expectPixel(stage, 16, 14, "#ff0000", "centre")
    }

    // A wide item shows its icon as a square of its height, centred.
    function test_fittedAndCentred(): void {
        const stage = createTemporaryObject(stageComponent, testCase, { "icon.source": "arrow-down", "icon.color": "#ff0000" })
        stage.width = 120
        stage.icon.width = 96
        expectPixel(stage, 48, 14, "#ff0000", "centre")
        expectPixel(stage, 20, 14, "white", "left of the square")
        expectPixel(stage, 76, 14, "white", "right of the square")
    }
}
