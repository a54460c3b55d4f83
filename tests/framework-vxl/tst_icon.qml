import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro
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
        // A white stage holding one 32 × 32 icon.
        Rectangle {
            property alias icon: icon
            width: 40
            height: 40
            color: "white"
            Tessaro.Icon { id: icon; width: 32; height: 32 }
        }
    }

    function test_drawing_data() {
        return [
            { tag: "as drawn", source: "arrow-down", color: "transparent", expected: "#404040" },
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
        // The arrow's middle is drawn in the colour; a corner stays empty.
        verify(Qt.colorEqual(image.pixel(16, 14), data.expected), "centre " + image.pixel(16, 14))
        verify(Qt.colorEqual(image.pixel(1, 30), "white"))
    }

    function test_redrawsOnChange(): void {
        const stage = createTemporaryObject(stageComponent, testCase)
        stage.icon.source = "arrow-down"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 20), "#404040"), "down " + grabImage(stage).pixel(16, 20))
        // Pointing up, the glyph ends above that point.
        stage.icon.source = "arrow-up"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 22), "white"))
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), "#404040"))
        stage.icon.color = "#ff0000"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), "#ff0000"))
        stage.icon.color = "transparent"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(16, 18), "#404040"))
        // Smaller: drawn at the new size.
        stage.icon.width = 16
        stage.icon.height = 16
        waitForRendering(stage)
        const small = grabImage(stage)
        verify(Qt.colorEqual(small.pixel(8, 9), "#404040"))
        verify(Qt.colorEqual(small.pixel(16, 18), "white"))
        // An unknown name draws nothing.
        stage.icon.source = "no-such-icon-here"
        waitForRendering(stage)
        verify(Qt.colorEqual(grabImage(stage).pixel(8, 9), "white"))
    }
}
