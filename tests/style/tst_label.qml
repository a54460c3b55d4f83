import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro

// Label: text and link colours of the colour set in force where the label sits.
TestCase {
    id: testCase
    name: "Label"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // Every set with text and link colours of its own, so that a label in the wrong set shows.
    readonly property string scheme: "[Colors:View]\nForegroundNormal=#102030\nForegroundLink=#103050\n"
        + "[Colors:Window]\nForegroundNormal=#201000\nForegroundLink=#205000\n"
        + "[Colors:Button]\nForegroundNormal=#aa1010\nForegroundLink=#10aa10\n"
        + "[Colors:Tooltip]\nForegroundNormal=#303000\nForegroundLink=#306000\n"

    function initTestCase() {
        verify(SolvaneTest.writeConfigFile("quarnglobals", scheme))
        SolvaneTest.notifyPaletteChange()
    }
    function cleanupTestCase() {
        SolvaneTest.removeConfigFile("quarnglobals")
        SolvaneTest.notifyPaletteChange()
    }

    Component {
        id: sceneComponent
        Item {
            id: scene
            property alias viewLabel: viewLabel
            property alias buttonLabel: buttonLabel
            property alias tipLabel: tipLabel
            property alias plainLabel: plainLabel
            property alias button: button
            property alias viewItem: viewItem
            width: 300
            height: 200

            Label { id: plainLabel; text: "Window" }
            Item {
                id: viewItem
                Tessaro.Theme.colorSet: Tessaro.Theme.View
                Tessaro.Theme.inherit: false
                Label { id: viewLabel; text: "View" }
            }
            // The style's push button names the Button set and inherits nothing.
            Button {
                id: button
                y: 40
                contentItem: Label { id: buttonLabel; text: "Inside a button" }
            }
            Item {
                Tessaro.Theme.colorSet: Tessaro.Theme.Tooltip
                Tessaro.Theme.inherit: false
                Label { id: tipLabel; text: "Tool tip" }
            }
        }
    }
    Component {
        id: reference
        Item { Tessaro.Theme.inherit: false }
    }
    Component {
        id: templateLabel
        T.Label {}
    }
    Component {
        id: styleLabel
        Label {}
    }

    function sameColour(actual, expected, what) {
        const a = Qt.color(actual), e = Qt.color(expected)
        const close = Math.abs(a.r - e.r) < 0.003 && Math.abs(a.g - e.g) < 0.003
            && Math.abs(a.b - e.b) < 0.003 && Math.abs(a.a - e.a) < 0.003
        verify(close, `${what}: ${a} != ${e}`)
    }

    function referenceTheme(set, enabled) {
        const item = createTemporaryObject(reference, testCase, { enabled: enabled })
        item.Tessaro.Theme.colorSet = set
        return item.Tessaro.Theme
    }

    function test_colours_data() {
        return [
            { tag: "window", label: "plainLabel", set: Tessaro.Theme.Window, text: "#201000", link: "#205000" },
            { tag: "view", label: "viewLabel", set: Tessaro.Theme.View, text: "#102030", link: "#103050" },
            { tag: "button", label: "buttonLabel", set: Tessaro.Theme.Button, text: "#aa1010", link: "#10aa10" },
            { tag: "tool tip", label: "tipLabel", set: Tessaro.Theme.Tooltip, text: "#303000", link: "#306000" },
        ]
    }
    function test_colours(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const label = scene[data.label]
        compare(label.color, Qt.color(data.text))
        compare(label.linkColor, Qt.color(data.link))

        // Disabled where it sits: both colours of the disabled group, nothing assigned.
        label.parent.enabled = false
        const disabled = referenceTheme(data.set, false)
        verify(!Qt.colorEqual(disabled.textColor, data.text), "the disabled group must differ")
        sameColour(label.color, disabled.textColor, "disabled text")
        sameColour(label.linkColor, disabled.linkColor, "disabled link")
        label.parent.enabled = true
        compare(label.color, Qt.color(data.text))
    }

    function test_followsAncestorsSet() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.viewItem.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        compare(scene.viewLabel.color, Qt.color("#aa1010"))
        compare(scene.viewLabel.linkColor, Qt.color("#10aa10"))
        // A palette change reaches it too.
        verify(SolvaneTest.writeConfigFile("quarnglobals",
            scheme.replace("ForegroundNormal=#aa1010", "ForegroundNormal=#0a0b0c")))
        SolvaneTest.notifyPaletteChange()
        try {
            compare(scene.viewLabel.color, Qt.color("#0a0b0c"))
        } finally {
            verify(SolvaneTest.writeConfigFile("quarnglobals", scheme))
            SolvaneTest.notifyPaletteChange()
        }
    }

    // A colour the application assigns replaces that binding only: links keep the theme's.
    function test_linkDrawnInLinkColour() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const label = scene.viewLabel
        label.color = "#ff00ff"
        compare(label.linkColor, Qt.color("#103050"))
        // Markup under the label's automatic format (Qt applies linkColor to styled text).
        label.font.pixelSize = 40
        label.text = "<a href=\"x\">\u2588\u2588</a> \u2588\u2588"
        waitForRendering(label)
        const image = grabImage(label)
        let link = 0, plain = 0
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                const p = image.pixel(x, y)
                if (Qt.colorEqual(p, "#103050"))
                    ++link
                else if (Qt.colorEqual(p, "#ff00ff"))
                    ++plain
            }
        }
        verify(link > 100, `link pixels: ${link}`)
        verify(plain > 100, `plain pixels: ${plain}`)
    }

    // Nothing but the two colours differs from the template.
    function test_templateDefaultsKept() {
        const plain = createTemporaryObject(templateLabel, testCase, { text: "Text" })
        const label = createTemporaryObject(styleLabel, testCase, { text: "Text" })
        for (const name of ["padding", "topPadding", "leftPadding", "elide", "wrapMode",
                            "horizontalAlignment", "verticalAlignment", "renderType", "textFormat",
                            "implicitWidth", "implicitHeight", "topInset", "leftInset"])
            compare(label[name], plain[name], name)
        compare(label.font, plain.font)
        compare(label.background, null)
        compare(label.Tessaro.Theme.inherit, true)
    }
}
