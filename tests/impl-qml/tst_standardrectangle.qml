import QtQuick
import QtTest
import org.quarn.solvane.impl as Impl

// StandardRectangle: no border by default, unscaled border widths, and a radius per corner
// that shows in the pixels, with and without a border, whatever the scene-graph backend.
TestCase {
    id: testCase
    name: "StandardRectangle"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Rectangle {
            // A white margin around the rectangle, so that cut corners show as white.
            width: 60
            height: 50
            color: "white"
            property alias rect: rect
            Impl.StandardRectangle {
                id: rect
                x: 10
                y: 10
                width: 40
                height: 30
                color: "red"
            }
        }
    }

    function createScene(properties) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        for (const key in properties)
            scene.rect[key] = properties[key]
        return scene
    }

    function grab(scene) {
        waitForRendering(scene)
        return grabImage(scene)
    }

    function colourAt(image, x, y) {
        // Item coordinates of the rectangle to image coordinates of the scene.
        return image.pixel(x + 10, y + 10)
    }

    function near(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 2 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               what + ": got " + actual + ", expected " + e)
    }

    function test_defaults() {
        const scene = createScene({})
        compare(scene.rect.border.width, 0)
        compare(scene.rect.border.pixelAligned, false)
        compare(scene.rect.radius, 0)
        compare(scene.rect.topLeftRadius, 0)
        compare(scene.rect.bottomRightRadius, 0)
        const image = grab(scene)
        // No border: the edges are the fill.
        near(colourAt(image, 0, 0), "red", "top-left pixel")
        near(colourAt(image, 20, 0), "red", "top edge")
        near(colourAt(image, 39, 29), "red", "bottom-right pixel")
        near(colourAt(image, -1, 15), "white", "left of the rectangle")
    }

    // The border is made only when asked for, and then with width 0: a colour alone, given
    // in the document or later, draws no border; a width draws one, in either order.
    function test_borderColourAlone_data() {
        return [
            { tag: "colour in the document", doc: 'border.color: "green"', later: null, expected: "red", width: 0 },
            { tag: "colour later", doc: '', later: r => r.border.color = "green", expected: "red", width: 0 },
            { tag: "width and colour in the document", doc: 'border.color: "green"; border.width: 2', later: null, expected: "green", width: 2 },
            { tag: "width later", doc: 'border.color: "green"', later: r => r.border.width = 2, expected: "green", width: 2 },
        ]
    }
    function test_borderColourAlone(data) {
        const scene = createTemporaryQmlObject(`import QtQuick; import org.quarn.solvane.impl as Impl
            Rectangle {
                property alias rect: rect
                width: 60; height: 50; color: "white"
                Impl.StandardRectangle { id: rect; x: 10; y: 10; width: 40; height: 30; color: "red"; ${data.doc} }
            }`, testCase)
        if (data.later)
            data.later(scene.rect)
        compare(scene.rect.border.width, data.width)
        compare(scene.rect.border.pixelAligned, false)
        near(colourAt(grab(scene), 20, 0), data.expected, "top edge")
        near(colourAt(grab(scene), 20, 15), "red", "centre")
    }

    // A rectangle of its parent's colour draws itself like any other: its own colour, its
    // own border, after the parent's colour, its own colour or its border changes.
    function test_sameColourAsParent_data() {
        return [
            { tag: "parent colour changes", change: scene => scene.color = "blue", at: [20, 15], expected: "white" },
            { tag: "own colour changes", change: scene => scene.rect.color = "red", at: [20, 15], expected: "red" },
            { tag: "border shows", change: scene => scene.rect.border.color = "green", at: [20, 0], expected: "green" },
        ]
    }

    function test_sameColourAsParent(data) {
        const scene = createScene({ color: "white", radius: 8 })
        scene.rect.border.width = 2
        scene.rect.border.color = "transparent"
        near(colourAt(grab(scene), 20, 15), "white", "centre at rest")
        data.change(scene)
        near(colourAt(grab(scene), data.at[0], data.at[1]), data.expected, "after the change")
    }

    // Moved under another parent of its colour, it is still drawn when that new parent's
    // colour changes.
    function test_sameColourAsNewParent() {
        const scene = createScene({ color: "white" })
        const other = createTemporaryQmlObject("import QtQuick; Rectangle { x: 70; width: 60; height: 50; color: \"white\" }", testCase)
        near(colourAt(grab(scene), 20, 15), "white", "at rest under the first parent")
        scene.rect.parent = other
        waitForRendering(other)
        other.color = "blue"
        near(grabImage(testCase).pixel(70 + 10 + 20, 10 + 15), "white", "drawn again under the new parent")
    }

    // The root is Qt Quick's Rectangle, with the two settings and nothing else.
    function test_isRectangle() {
        const rect = createTemporaryQmlObject("import org.quarn.solvane.impl as Impl; Impl.StandardRectangle {}", testCase)
        verify(rect instanceof Rectangle)
        compare([rect.implicitWidth, rect.implicitHeight], [0, 0], "no implicit size")
        compare(rect.color, Qt.color("white"), "Rectangle's own default fill")
    }

    // Drawn exactly as a plain Rectangle in the same place, whatever its parent is or does:
    // over a parent of the same colour it covers the parent's border, it shows outside a
    // parent that shrank after it was drawn, and it adds its own opacity to a fading parent's.
    // Each scene is drawn with a Rectangle and with a StandardRectangle as the inner item.
    function test_drawsAsRectangle_data() {
        return [
            { tag: "over the border of a parent of its colour",
              scene: 'Rectangle { color: "white"; width: 80; height: 60; property alias outer: outer; property alias inner: inner\n'
                     + 'Rectangle { id: outer; x: 10; y: 10; width: 60; height: 40; color: "white"; border.width: 4; border.color: "black"\n'
                     + 'TYPE { id: inner; anchors.fill: parent; color: "white" } } }',
              change: null, at: [12, 30], expected: "white" },
            { tag: "outside a parent of its colour that shrank",
              scene: 'Rectangle { color: "blue"; width: 80; height: 60; property alias outer: outer; property alias inner: inner\n'
                     + 'Rectangle { id: outer; x: 10; y: 10; width: 60; height: 40; color: "white"\n'
                     + 'TYPE { id: inner; x: 10; y: 10; width: 40; height: 30; color: "white" } } }',
              change: scene => { scene.outer.width = 20; scene.outer.height = 20 }, at: [55, 45], expected: "white" },
            { tag: "in a parent of its colour that fades",
              scene: 'Rectangle { color: "white"; width: 80; height: 60; property alias outer: outer; property alias inner: inner\n'
                     + 'Rectangle { id: outer; x: 10; y: 10; width: 60; height: 40; color: "red"\n'
                     + 'TYPE { id: inner; x: 10; y: 10; width: 40; height: 30; color: "red" } } }',
              // Each item is blended with its own opacity: red at 0.5 over red at 0.5 over white.
              change: scene => scene.outer.opacity = 0.5, at: [40, 30], expected: Qt.rgba(1, 0.25, 0.25, 1) },
            { tag: "in a rounded parent of its colour",
              scene: 'Rectangle { color: "white"; width: 80; height: 60; property alias outer: outer; property alias inner: inner\n'
                     + 'Rectangle { id: outer; x: 10; y: 10; width: 60; height: 40; color: "green"; radius: 20\n'
                     + 'TYPE { id: inner; anchors.fill: parent; color: "green" } } }',
              change: null, at: [11, 11], expected: "green" },
        ]
    }

    function test_drawsAsRectangle(data) {
        const images = []
        for (const type of ["Rectangle", "Impl.StandardRectangle"]) {
            const scene = createTemporaryQmlObject("import QtQuick; import org.quarn.solvane.impl as Impl\n"
                                                   + data.scene.replace("TYPE", type), testCase)
            verify(scene, type)
            // Side by side: each grab shows one scene alone.
            scene.x = 100 * images.length
            // Drawn once before the change, so that what changes must draw again.
            grab(scene)
            if (data.change)
                data.change(scene)
            const image = grab(scene)
            near(image.pixel(data.at[0], data.at[1]), data.expected, type)
            images.push(image)
        }
        for (let x = 0; x < 80; x += 3) {
            for (let y = 0; y < 60; y += 3)
                near(images[1].pixel(x, y), images[0].pixel(x, y), "as a Rectangle at " + x + "," + y)
        }
    }

    // A corner that was never set follows `radius` in bindings and handlers too.
    function test_cornerBindingFollowsRadius() {
        const rect = createTemporaryQmlObject("import org.quarn.solvane.impl as Impl; Impl.StandardRectangle { property real seen: bottomRightRadius; property int changes: 0; onTopLeftRadiusChanged: ++changes }", testCase)
        rect.radius = 7
        compare(rect.seen, 7)
        compare(rect.changes, 1)
        rect.bottomRightRadius = 3
        rect.radius = 9
        compare(rect.seen, 3, "a set corner keeps its radius")
        compare(rect.changes, 2)
    }

    function test_unsetCornersFollowRadius() {
        const scene = createScene({})
        const rect = scene.rect
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"topLeftRadiusChanged\" }", testCase)
        spy.target = rect
        rect.radius = 6
        compare(rect.topLeftRadius, 6)
        compare(rect.bottomRightRadius, 6)
        compare(spy.count, 1)
        rect.topLeftRadius = 2
        compare(rect.topLeftRadius, 2)
        compare(spy.count, 2)
        rect.radius = 8
        compare(rect.topLeftRadius, 2, "a set corner no longer follows radius")
        compare(rect.topRightRadius, 8)
        compare(spy.count, 2)
        rect.topLeftRadius = 2
        compare(spy.count, 2, "the same value again notifies nothing")
        rect.topLeftRadius = undefined
        compare(rect.topLeftRadius, 8, "reset: follows radius again")
        compare(spy.count, 3)
    }

    // Which corners are cut (white at the corner pixel) for each combination.
    function test_corners_data() {
        return [
            { tag: "all square", radius: 0, corners: {}, rounded: [false, false, false, false] },
            { tag: "all round", radius: 10, corners: {}, rounded: [true, true, true, true] },
            { tag: "all round, set one by one", radius: 0,
              corners: { topLeftRadius: 10, topRightRadius: 10, bottomLeftRadius: 10, bottomRightRadius: 10 },
              rounded: [true, true, true, true] },
            { tag: "left round (segment end)", radius: 10,
              corners: { topRightRadius: 0, bottomRightRadius: 0 }, rounded: [true, false, true, false] },
            { tag: "right round (segment end)", radius: 10,
              corners: { topLeftRadius: 0, bottomLeftRadius: 0 }, rounded: [false, true, false, true] },
            { tag: "top round (first list row)", radius: 0,
              corners: { topLeftRadius: 10, topRightRadius: 10 }, rounded: [true, true, false, false] },
            { tag: "bottom round (last list row)", radius: 0,
              corners: { bottomLeftRadius: 10, bottomRightRadius: 10 }, rounded: [false, false, true, true] },
            { tag: "top-left only", radius: 0, corners: { topLeftRadius: 10 }, rounded: [true, false, false, false] },
            { tag: "bottom-right only", radius: 0, corners: { bottomRightRadius: 10 }, rounded: [false, false, false, true] },
            { tag: "all but top-right", radius: 10, corners: { topRightRadius: 0 }, rounded: [true, false, true, true] },
        ]
    }

    function checkCorners(image, rounded, edge, tag) {
        const points = [[0, 0], [39, 0], [0, 29], [39, 29]]
        const names = ["top-left", "top-right", "bottom-left", "bottom-right"]
        for (let i = 0; i < 4; ++i)
            near(colourAt(image, points[i][0], points[i][1]), rounded[i] ? "white" : edge, tag + " " + names[i])
    }

    function test_corners(data) {
        const properties = Object.assign({ radius: data.radius }, data.corners)
        const scene = createScene(properties)
        let image = grab(scene)
        checkCorners(image, data.rounded, "red", "fill")
        near(colourAt(image, 20, 15), "red", "centre")
        near(colourAt(image, 20, 0), "red", "middle of the top edge")
        near(colourAt(image, 0, 15), "red", "middle of the left edge")

        // The same corners with a border: the border follows the corners.
        scene.rect.border.width = 2
        scene.rect.border.color = "blue"
        image = grab(scene)
        checkCorners(image, data.rounded, "blue", "border")
        near(colourAt(image, 20, 0), "blue", "top border")
        near(colourAt(image, 20, 1), "blue", "top border, second row")
        near(colourAt(image, 20, 2), "red", "fill below the top border")
        near(colourAt(image, 39, 15), "blue", "right border")
        near(colourAt(image, 37, 15), "red", "fill left of the right border")
        near(colourAt(image, 20, 29), "blue", "bottom border")
        near(colourAt(image, 0, 15), "blue", "left border")
        near(colourAt(image, 20, 15), "red", "centre")
    }

    // A rounded corner shows its arc: the pixel on the diagonal just inside the radius is
    // filled, the corner pixel is not, and a point on the straight edge next to the arc is.
    function test_arcShape() {
        const scene = createScene({ radius: 0, topLeftRadius: 10 })
        const image = grab(scene)
        near(colourAt(image, 1, 1), "white", "outside the arc")
        near(colourAt(image, 5, 5), "red", "inside the arc")
        near(colourAt(image, 11, 0), "red", "top edge where the arc ends")
        near(colourAt(image, 0, 11), "red", "left edge where the arc ends")
        near(colourAt(image, 38, 1), "red", "square top-right corner")
    }

    // The quarters of a rectangle with distinct corners must tile it exactly: a translucent
    // fill shows any overlap (darker) or gap (white) along the seams.
    function test_seams_data() {
        return [
            { tag: "even size", width: 40, height: 30 },
            { tag: "odd size", width: 41, height: 31 },
        ]
    }

    function test_seams(data) {
        const scene = createScene({ width: data.width, height: data.height, color: Qt.rgba(1, 0, 0, 0.5),
                                    radius: 8, topRightRadius: 0 })
        const image = grab(scene)
        const reference = colourAt(image, 10, 8)
        verify(reference.g > 0.3 && reference.g < 0.7, "half-transparent red over white: " + reference)
        const cx = Math.floor(data.width / 2)
        const cy = Math.floor(data.height / 2)
        for (const x of [cx - 1, cx, cx + 1])
            for (const y of [4, cy - 1, cy, cy + 1, data.height - 5])
                near(colourAt(image, x, y), reference, "vertical seam at " + x + "," + y)
        for (const y of [cy - 1, cy, cy + 1])
            for (const x of [4, data.width - 5])
                near(colourAt(image, x, y), reference, "horizontal seam at " + x + "," + y)
    }

    // Switching between agreeing and distinct corners at run time redraws correctly.
    function test_switchingModes() {
        const scene = createScene({ radius: 10 })
        checkCorners(grab(scene), [true, true, true, true], "red", "all round")
        scene.rect.topRightRadius = 0
        checkCorners(grab(scene), [true, false, true, true], "red", "one square")
        scene.rect.topRightRadius = 10
        checkCorners(grab(scene), [true, true, true, true], "red", "round again")
        scene.rect.radius = 0
        scene.rect.topRightRadius = 10
        checkCorners(grab(scene), [false, true, false, false], "red", "only top-right")
        scene.rect.color = "transparent"
        scene.rect.border.width = 2
        scene.rect.border.color = "blue"
        const image = grab(scene)
        checkCorners(image, [false, true, false, false], "blue", "border only")
        near(colourAt(image, 20, 15), "white", "no fill")
    }

    // Radii larger than half the shorter side are limited to it, as for a plain Rectangle.
    function test_largeRadiusClamped() {
        const scene = createScene({ radius: 0, topLeftRadius: 100, bottomLeftRadius: 100 })
        const image = grab(scene)
        near(colourAt(image, 1, 15), "red", "left edge middle: a half circle of radius 15")
        near(colourAt(image, 16, 0), "red", "top edge at the end of the arc")
        near(colourAt(image, 39, 0), "red", "square right corners")
        near(colourAt(image, 1, 1), "white", "cut corner")
    }

    // A rectangle with distinct corners follows its size after it was first drawn: from
    // nothing, growing and shrinking, the quarters cover the new size and nothing more.
    function test_resized_data() {
        return [
            { tag: "from empty", width: 0, height: 0 },
            { tag: "growing", width: 16, height: 12 },
            { tag: "shrinking", width: 48, height: 38 },
        ]
    }

    function test_resized(data) {
        const scene = createScene({ width: data.width, height: data.height, radius: 0, topLeftRadius: 6 })
        grab(scene)
        scene.rect.width = 40
        scene.rect.height = 30
        const image = grab(scene)
        checkCorners(image, [true, false, false, false], "red", "resized")
        near(colourAt(image, 35, 25), "red", "bottom-right quarter")
        near(colourAt(image, 5, 25), "red", "bottom-left quarter")
        near(colourAt(image, 35, 5), "red", "top-right quarter")
        near(colourAt(image, 40, 15), "white", "right of the rectangle")
        near(colourAt(image, 20, 30), "white", "below the rectangle")
    }
}
