import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "Separator"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Item {
            property alias normal: normal
            property alias light: light
            width: 100
            height: 20
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Separator { id: normal; width: 100; height: 4 }
            Tessaro.Separator { id: light; y: 10; width: 100; height: 4; weight: Tessaro.Separator.Weight.Light }
        }
    }

    function expected(item: Item, ratio: real): color {
        return Tessaro.ColorUtils.linearInterpolation(item.Tessaro.Theme.backgroundColor, item.Tessaro.Theme.textColor, ratio)
    }

    function near(a: color, b: color): bool {
        return Math.abs(a.r - b.r) < 0.01 && Math.abs(a.g - b.g) < 0.01 && Math.abs(a.b - b.b) < 0.01
    }

    function test_implicitSize(): void {
        const separator = createTemporaryQmlObject("import org.quarn.tessaro as Tessaro; Tessaro.Separator {}", testCase)
        compare(separator.implicitWidth, 1)
        compare(separator.implicitHeight, 1)
        compare(separator.width, 1)
        compare(separator.height, 1)
        compare(separator.weight, Tessaro.Separator.Weight.Normal)
    }

    function test_colourFollowsTheme(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        waitForRendering(scene)
        let image = grabImage(scene)
        verify(near(image.pixel(50, 2), expected(scene.normal, 0.2)), "normal " + image.pixel(50, 2))
        verify(near(image.pixel(50, 12), expected(scene.light, 0.1)), "light " + image.pixel(50, 12))
        // The light line lies nearer the background.
        verify(!near(image.pixel(50, 2), image.pixel(50, 12)))

        const viewColor = image.pixel(50, 2)
        scene.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        compare(scene.normal.Tessaro.Theme.colorSet, Tessaro.Theme.Selection)
        waitForRendering(scene)
        image = grabImage(scene)
        verify(near(image.pixel(50, 2), expected(scene.normal, 0.2)), "selection " + image.pixel(50, 2))
        verify(!near(image.pixel(50, 2), viewColor))
    }

    function test_weightChange(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.normal.weight = Tessaro.Separator.Weight.Light
        waitForRendering(scene)
        const image = grabImage(scene)
        verify(near(image.pixel(50, 2), image.pixel(50, 12)))
    }

    function test_fillsWholeSize(): void {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.normal.height = 6
        waitForRendering(scene)
        const image = grabImage(scene)
        verify(near(image.pixel(99, 5), expected(scene.normal, 0.2)))
    }
}
