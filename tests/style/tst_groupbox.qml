import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The group box: its title, the title's room above the content, and nothing else drawn.
TestCase {
    id: testCase
    name: "GroupBox"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: block
        Item {}
    }
    Component { id: groupBoxComponent; GroupBox {} }

    function near(a, b) {
        const x = Qt.lighter(a, 1), y = Qt.lighter(b, 1)
        return Math.abs(x.r - y.r) < 0.01 && Math.abs(x.g - y.g) < 0.01 && Math.abs(x.b - y.b) < 0.01
    }

    function test_empty() {
        const box = createTemporaryObject(groupBoxComponent, testCase)
        const pad = Impl.Units.veryLargeSpacing
        compare(box.padding, pad)
        compare(box.topPadding, pad)
        compare(box.implicitWidth, 2 * pad)
        compare(box.implicitHeight, 2 * pad)
        const child = createTemporaryObject(block, testCase, { implicitWidth: 100, implicitHeight: 50 })
        child.parent = box.contentItem
        compare(box.implicitWidth, 124)
        compare(box.implicitHeight, 74)
    }

    // The group box: the title takes room above the content only when it has a width.
    Component {
        id: titledBox
        GroupBox {
            title: "Settings of the application"
            Item { implicitWidth: 40; implicitHeight: 30 }
        }
    }
    // The title aligns left whatever its script, and mirrors with an inherited layout
    // mirroring, as the content does; mirrored on the box alone, neither mirrors.
    function test_titleAlignment_data() {
        const cases = []
        for (const title of [{ name: "Latin", text: "Settings" }, { name: "Hebrew", text: "\u05D4\u05D2\u05D3\u05E8\u05D5\u05EA" }]) {
            cases.push({ tag: title.name, title: title.text, mirrored: false, inherit: false, effective: Text.AlignLeft })
            cases.push({ tag: title.name + ", box alone mirrored", title: title.text, mirrored: true, inherit: false, effective: Text.AlignLeft })
            cases.push({ tag: title.name + ", mirrored, inherited", title: title.text, mirrored: true, inherit: true, effective: Text.AlignRight })
        }
        return cases
    }
    function test_titleAlignment(data) {
        const box = createTemporaryObject(groupBoxComponent, testCase, { title: data.title, width: 300 })
        box.LayoutMirroring.enabled = data.mirrored
        box.LayoutMirroring.childrenInherit = data.inherit
        const label = box.label
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.effectiveHorizontalAlignment, data.effective)
    }

    function test_groupBoxTitle() {
        const box = createTemporaryObject(titledBox, testCase)
        const pad = Impl.Units.veryLargeSpacing
        const label = box.label
        verify(label)
        verify(label instanceof Label)
        compare(label.x, box.leftPadding)
        compare(label.y, 0)
        compare(label.text, box.title)
        compare(label.elide, Text.ElideRight)
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.verticalAlignment, Text.AlignVCenter)
        compare(label.font, box.font)
        verify(Qt.colorEqual(label.color, box.Tessaro.Theme.textColor))
        compare(box.spacing, Tessaro.Units.mediumSpacing)
        compare(box.topPadding, pad + box.implicitLabelHeight + Tessaro.Units.mediumSpacing)
        compare(box.bottomPadding, pad)
        // The title is wider than the content: it sets the width.
        verify(box.implicitLabelWidth > 40)
        compare(box.implicitWidth, box.implicitLabelWidth + 2 * pad)
        compare(box.implicitHeight, 30 + box.topPadding + pad)
        // Narrower than the title: the title keeps to the available width and is elided.
        box.width = 80
        compare(label.width, box.availableWidth)
        verify(label.truncated)

        // An empty title takes no room and no part in the width.
        box.title = ""
        compare(box.topPadding, pad)
        compare(box.implicitWidth, 40 + 2 * pad)
        compare(box.implicitHeight, 30 + 2 * pad)
    }

    function test_groupBoxTitleHeight() {
        const box = createTemporaryObject(titledBox, testCase)
        // The title's implicit height decides the room, whatever its font.
        box.font.pixelSize = 30
        verify(box.implicitLabelHeight > 20)
        compare(box.topPadding, Impl.Units.veryLargeSpacing + box.implicitLabelHeight + Tessaro.Units.mediumSpacing)
    }

    // The title is drawn in the group box's font: set on the box, changed later, or
    // inherited from an ancestor.
    Component {
        id: fontScene
        Pane {
            property alias box: box
            font.pixelSize: 21
            GroupBox { id: box; title: "Title" }
        }
    }
    function test_titleFont() {
        const scene = createTemporaryObject(fontScene, testCase)
        const box = scene.box
        compare(box.label.font.pixelSize, 21)
        compare(box.label.font, box.font)
        scene.font.family = "Serif"
        compare(box.label.font, box.font)
        box.font.pixelSize = 17
        box.font.bold = true
        compare(box.label.font.pixelSize, 17)
        verify(box.label.font.bold)
        compare(box.label.font, box.font)
    }

    // A group box draws only its title and content: no fill, no line.
    Component {
        id: groupScene
        Rectangle {
            property alias box: box
            width: 160
            height: 90
            color: "#ff00ff"
            GroupBox {
                id: box
                anchors.fill: parent
                Tessaro.Theme.colorSet: Tessaro.Theme.View
                Tessaro.Theme.inherit: false
            }
        }
    }
    function test_groupBoxDrawsNothing() {
        const scene = createTemporaryObject(groupScene, testCase)
        compare(scene.box.background, null)
        waitForRendering(scene)
        const image = grabImage(scene)
        for (const p of [[0, 0], [1, 45], [80, 45], [159, 89], [80, 0]])
            verify(near(image.pixel(p[0], p[1]), "#ff00ff"), `${p}: ${image.pixel(p[0], p[1])}`)
    }
}
