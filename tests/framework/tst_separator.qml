import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro

// Separator: a line in its theme's background moved toward the text colour (a fifth of
// the way, a tenth for the light weight), drawn alike whether it was shown from the start
// or only later, and following the colour set in force after that.
TestCase {
    id: testCase
    name: "Separator"
    width: 100
    height: 60
    visible: true
    when: windowShown

    Component {
        id: scene
        Rectangle {
            property alias holder: holder
            property alias line: line
            width: 60
            height: 30
            color: "white"
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            Item {
                id: holder
                anchors.fill: parent
                Tessaro.Separator {
                    id: line
                    y: 10
                    width: parent.width
                    height: 2
                }
            }
        }
    }

    function lineColor(theme, amount) {
        const bg = theme.backgroundColor
        const fg = theme.textColor
        return Qt.rgba(bg.r + (fg.r - bg.r) * amount, bg.g + (fg.g - bg.g) * amount,
                       bg.b + (fg.b - bg.b) * amount, 1)
    }

    function near(actual, expected) {
        const tolerance = 1.5 / 255
        return Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
            && Math.abs(actual.b - expected.b) <= tolerance
    }

    function pixelOf(root) {
        const image = grabImage(root)
        return image.pixel(30, 10)
    }

    Component {
        id: twoSets
        Item {
            property alias line: line
            property alias other: other
            width: 60
            height: 30
            Rectangle {
                width: 30
                height: 30
                color: "white"
                Tessaro.Theme.colorSet: Tessaro.Theme.View
                Tessaro.Theme.inherit: false
                Item {
                    anchors.fill: parent
                    Tessaro.Separator {
                        id: line
                        y: 10
                        width: 20
                        height: 2
                    }
                }
            }
            Rectangle {
                id: other
                x: 30
                width: 30
                height: 30
                color: "white"
                Tessaro.Theme.colorSet: Tessaro.Theme.Selection
                Tessaro.Theme.inherit: false
            }
        }
    }

    // Grown, the line draws over its new length; moved under another set, it takes that
    // set's colours.
    function test_resizedAndMoved() {
        const root = createTemporaryObject(twoSets, testCase)
        const view = lineColor(root.children[0].Tessaro.Theme, 0.2)
        const selection = lineColor(root.other.Tessaro.Theme, 0.2)
        tryVerify(() => near(grabImage(root).pixel(10, 10), view))
        verify(near(grabImage(root).pixel(25, 10), Qt.rgba(1, 1, 1, 1)))
        root.line.width = 30
        tryVerify(() => near(grabImage(root).pixel(25, 10), view), 2000, "the grown part is drawn")
        root.line.parent = root.other
        tryVerify(() => near(grabImage(root).pixel(40, 10), selection), 2000,
                  `moved: ${grabImage(root).pixel(40, 10)} != ${selection}`)
    }

    function test_drawn_data() {
        return [
            { tag: "shown from the start", hiddenFirst: false, light: false },
            { tag: "shown later", hiddenFirst: true, light: false },
            { tag: "light, shown from the start", hiddenFirst: false, light: true },
            { tag: "light, shown later", hiddenFirst: true, light: true },
        ]
    }

    function test_drawn(data) {
        const root = createTemporaryObject(scene, testCase, { "holder.visible": !data.hiddenFirst })
        verify(root)
        if (data.light)
            root.line.weight = Tessaro.Separator.Weight.Light
        const amount = data.light ? 0.1 : 0.2
        if (data.hiddenFirst) {
            waitForRendering(root)
            verify(near(pixelOf(root), Qt.rgba(1, 1, 1, 1)), "nothing drawn while hidden")
            root.holder.visible = true
        }
        const expected = lineColor(root.Tessaro.Theme, amount)
        tryVerify(() => near(pixelOf(root), expected), 2000, `line ${pixelOf(root)} != ${expected}`)

        // Another colour set above it: the line follows.
        root.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        const selected = lineColor(root.Tessaro.Theme, amount)
        verify(!near(selected, expected), "the two sets differ in this scheme")
        tryVerify(() => near(pixelOf(root), selected), 2000, `line ${pixelOf(root)} != ${selected}`)
    }
}
