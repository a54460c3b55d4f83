import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "ShadowedRectangle"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        // A white stage with the rectangle at (40, 40), 40 × 40.
        Rectangle {
            property alias box: box
            width: 120
            height: 120
            color: "white"
            Tessaro.ShadowedRectangle {
                id: box
                x: 40
                y: 40
                width: 40
                height: 40
            }
        }
    }

    function darkness(image, x: int, y: int): real {
        const c = image.pixel(x, y)
        return 1 - (c.r + c.g + c.b) / 3
    }

    function test_shadowWithTransparentFill(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "transparent"
        scene.box.shadow.size = 10
        scene.box.shadow.color = Qt.rgba(0, 0, 0, 0.5)
        waitForRendering(scene)
        const image = grabImage(scene)
        // Soft: darkest at the edge, fading outward, gone past the shadow's reach.
        verify(darkness(image, 38, 60) > 0.05, "near edge " + darkness(image, 38, 60))
        verify(darkness(image, 38, 60) > darkness(image, 33, 60))
        verify(darkness(image, 33, 60) > 0)
        compare(darkness(image, 20, 60), 0)
        // The same on every side without an offset.
        fuzzyCompare(darkness(image, 81, 60), darkness(image, 38, 60), 0.02)
        fuzzyCompare(darkness(image, 60, 38), darkness(image, 60, 81), 0.02)
    }

    // Cast around the rectangle, not seen through a transparent fill: no shadow inside the
    // outline, rounded parts included, the same shadow outside it; also after a resize,
    // which draws the picture anew.
    function test_noShadowThroughTransparentFill(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "transparent"
        scene.box.radius = 6
        scene.box.shadow.size = 10
        scene.box.shadow.color = Qt.rgba(0, 0, 0, 0.5)
        for (const width of [40, 60]) {
            scene.box.width = width
            waitForRendering(scene)
            const image = grabImage(scene)
            const right = 40 + width
            for (const [x, y] of [[60, 60], [41, 60], [right - 2, 60], [60, 41], [60, 78], [43, 43], [right - 4, 76]])
                compare(darkness(image, x, y), 0, "inside at " + x + "," + y)
            for (const [x, y] of [[38, 60], [right + 1, 60], [60, 38], [60, 81]])
                verify(darkness(image, x, y) > 0.05, "outside at " + x + "," + y + ": " + darkness(image, x, y))
            fuzzyCompare(darkness(image, right + 1, 60), darkness(image, 38, 60), 0.02)
        }
    }

    function test_offsetMovesShadow(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "transparent"
        scene.box.shadow.size = 6
        scene.box.shadow.color = "black"
        scene.box.shadow.yOffset = 4
        scene.box.shadow.xOffset = -3
        waitForRendering(scene)
        const image = grabImage(scene)
        verify(darkness(image, 60, 83) > darkness(image, 60, 37))
        verify(darkness(image, 37, 60) > darkness(image, 83, 60))
    }

    function test_noShadow_data() {
        return [
            { tag: "size 0", size: 0, color: "black" },
            { tag: "transparent colour", size: 10, color: "transparent" },
        ]
    }

    function test_noShadow(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "#3060c0"
        scene.box.shadow.size = data.size
        scene.box.shadow.color = data.color
        waitForRendering(scene)
        const image = grabImage(scene)
        compare(darkness(image, 38, 60), 0)
        compare(darkness(image, 60, 82), 0)
        verify(Qt.colorEqual(image.pixel(60, 60), "#3060c0"))
    }

    function test_fillRadiusBorderAndChildren(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "#ff0000"
        scene.box.radius = 12
        scene.box.border.width = 3
        scene.box.border.color = "#0000ff"
        const child = createTemporaryQmlObject("import QtQuick; Rectangle { x: 15; y: 15; width: 10; height: 10; color: \"#00ff00\" }", scene.box)
        waitForRendering(scene)
        const image = grabImage(scene)
        verify(Qt.colorEqual(image.pixel(60, 52), "#ff0000"))      // fill
        verify(Qt.colorEqual(image.pixel(41, 60), "#0000ff"))      // inner border on the left edge
        verify(Qt.colorEqual(image.pixel(60, 78), "#0000ff"))      // and at the bottom
        verify(Qt.colorEqual(image.pixel(40, 40), "white"))        // rounded corner left out
        verify(Qt.colorEqual(image.pixel(60, 60), "#00ff00"))      // a child is drawn above
        verify(child)
    }

    function test_resizeRedraws(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.box.color = "#ff0000"
        waitForRendering(scene)
        scene.box.width = 60
        waitForRendering(scene)
        verify(Qt.colorEqual(grabImage(scene).pixel(95, 60), "#ff0000"))
    }
}
