import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import VxlTest

// An icon fills its logical size at any pixel ratio. This test runs at the scale factors
// desktops use (1, 1.25, 1.5, 1.75 and 2; see CMakeLists.txt): the fixture's sheet glyph spans
// 70 % of its file, so in device pixels it spans 70 % of the icon's size times the factor,
// also where the theme has toolbar sizes (the 16-px picture with room around it) between
// its 16- and 32-px files.
TestCase {
    id: testCase
    name: "IconScale"
    width: 200
    height: 100
    visible: true
    when: windowShown

    Component {
        id: stageComponent
        // A white stage holding one icon at whole logical pixels.
        Rectangle {
            property alias icon: icon
            width: 60
            height: 60
            color: "white"
            Tessaro.Theme.colorSet: Tessaro.Theme.Window
            Tessaro.Theme.inherit: false
            Tessaro.Icon { id: icon; x: 4; y: 4 }
        }
    }

    Component {
        id: toolComponent
        // The style's tool button, whose content layout makes the icon item.
        Rectangle {
            property alias tool: tool
            width: 60
            height: 60
            color: "white"
            Tessaro.Theme.colorSet: Tessaro.Theme.Window
            Tessaro.Theme.inherit: false
            ToolButton { id: tool; display: AbstractButton.IconOnly }
        }
    }

    function initTestCase(): void {
        VxlFixture.useFixtureIconTheme()
    }

    function test_fillsLogicalSize_data() {
        return [
            { tag: "16 and 32 px files, 16 px icon", source: "document-open", size: 16 },
            { tag: "16 and 32 px files, 22 px icon", source: "document-open", size: 22 },
            { tag: "toolbar sizes between", source: "document-open-recent", size: 16 },
            { tag: "toolbar sizes between, coloured", source: "document-open-recent", size: 16, color: "#c00000" },
            { tag: "toolbar sizes between, in a tool button", source: "document-open-recent", size: 16, tool: true },
        ]
    }

    function test_fillsLogicalSize(data) {
        let stage
        let icon
        if (data.tool) {
            stage = createTemporaryObject(toolComponent, testCase)
            stage.tool.icon.width = data.size
            stage.tool.icon.height = data.size
            stage.tool.icon.name = data.source
            icon = findIcon(stage.tool)
        } else {
            stage = createTemporaryObject(stageComponent, testCase)
            stage.icon.width = data.size
            stage.icon.height = data.size
            stage.icon.color = data.color ?? "transparent"
            stage.icon.source = data.source
            icon = stage.icon
        }
        verify(icon && icon.valid)
        compare(icon.width, data.size)
        waitForRendering(stage)
        const expected = 0.7 * data.size * Screen.devicePixelRatio
        const width = VxlFixture.inkWidth(icon)
        verify(Math.abs(width - expected) <= 1.5,
               "glyph " + width + " px wide at " + Screen.devicePixelRatio + ", expected " + expected)
    }

    function findIcon(item: Item): Item {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.valid !== undefined && child.source !== undefined)
                return child
            const inner = findIcon(child)
            if (inner)
                return inner
        }
        return null
    }
}
