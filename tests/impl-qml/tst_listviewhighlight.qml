import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "ListViewHighlight"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // A rounded corner leaves its corner pixel to whatever lies below; a square one draws it.
    function cornerDrawn(pixel, edgeColor) {
        const distance = Math.abs(pixel.r - edgeColor.r) + Math.abs(pixel.g - edgeColor.g) + Math.abs(pixel.b - edgeColor.b)
        return distance < 0.1
    }

    Component {
        id: highlightComponent
        Impl.ListViewHighlight {
            width: 120
            height: 30
        }
    }

    Component {
        id: listComponent
        ListView {
            id: list
            width: 200
            height: 200
            model: 5
            highlightMoveDuration: 0
            highlight: Impl.ListViewHighlight {
                currentIndex: list.currentIndex
                count: list.count
                alwaysCurveCorners: true
            }
            delegate: Item {
                width: ListView.view.width
                height: 30
            }
        }
    }

    function test_corners_data() {
        return [
            { tag: "defaults", top: false, bottom: false },
            { tag: "first of one", index: 0, count: 1, top: true, bottom: true },
            { tag: "first of empty", index: 0, count: 0, top: true, bottom: true },
            { tag: "first of five", index: 0, count: 5, top: true, bottom: false },
            { tag: "middle of five", index: 2, count: 5, top: false, bottom: false },
            { tag: "last of five", index: 4, count: 5, top: false, bottom: true },
            { tag: "always curve, middle", index: 2, count: 5, always: true, top: true, bottom: true },
            { tag: "always curve, none", index: -1, count: 0, always: true, top: true, bottom: true },
        ]
    }

    function test_corners(data) {
        const props = {}
        if (data.index !== undefined)
            props.currentIndex = data.index
        if (data.count !== undefined)
            props.count = data.count
        if (data.always !== undefined)
            props.alwaysCurveCorners = data.always
        const highlight = createTemporaryObject(highlightComponent, testCase, props)
        const r = Impl.Units.smallRadius
        compare(highlight.topRadius, data.top ? r : 0)
        compare(highlight.bottomRadius, data.bottom ? r : 0)
        compare(highlight.topLeftRadius, highlight.topRadius)
        compare(highlight.topRightRadius, highlight.topRadius)
        compare(highlight.bottomLeftRadius, highlight.bottomRadius)
        compare(highlight.bottomRightRadius, highlight.bottomRadius)
        compare(highlight.radius, 0)

        // Every rounded corner shows.
        waitForRendering(highlight)
        const image = grabImage(highlight)
        const w = highlight.width - 1
        const h = highlight.height - 1
        const expected = [data.top, data.top, data.bottom, data.bottom]
        const pixels = [image.pixel(0, 0), image.pixel(w, 0), image.pixel(0, h), image.pixel(w, h)]
        for (let i = 0; i < 4; ++i) {
            if (expected[i])
                verify(!cornerDrawn(pixels[i], highlight.border.color), "corner " + i + " rounded: " + pixels[i])
            else
                verify(cornerDrawn(pixels[i], highlight.border.color), "corner " + i + " square: " + pixels[i])
        }
        // Mid-edge pixels are border, whatever the corners.
        verify(Qt.colorEqual(image.pixel(60, 0), highlight.Tessaro.Theme.focusColor), "top border " + image.pixel(60, 0))
    }

    function test_colours() {
        const highlight = createTemporaryObject(highlightComponent, testCase)
        const theme = highlight.Tessaro.Theme
        compare(theme.colorSet, Tessaro.Theme.Selection)
        compare(theme.inherit, false)
        verify(Qt.colorEqual(highlight.color, theme.alternateBackgroundColor))
        verify(Qt.colorEqual(highlight.border.color, theme.focusColor))
        compare(highlight.border.width, Impl.Units.smallBorder)
    }

    function test_inListView() {
        const list = createTemporaryObject(listComponent, testCase)
        list.currentIndex = 3
        waitForItemPolished(list)
        const highlight = list.highlightItem
        compare(highlight.currentIndex, 3)
        compare(highlight.count, 5)
        compare(highlight.topRadius, Impl.Units.smallRadius)
        compare(highlight.bottomRadius, Impl.Units.smallRadius)
        tryCompare(highlight, "y", 90)
    }
}
