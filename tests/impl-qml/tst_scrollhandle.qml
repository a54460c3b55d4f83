import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "ScrollHandle"
    width: 400
    height: 400
    visible: true
    when: windowShown

    function cleanup() {
        SolvaneTest.releaseAnimationClock()
    }

    // A rounded corner leaves its corner pixel to whatever lies below; a square one draws it.
    function cornerDrawn(pixel, edgeColor) {
        const distance = Math.abs(pixel.r - edgeColor.r) + Math.abs(pixel.g - edgeColor.g) + Math.abs(pixel.b - edgeColor.b)
        return distance < 0.1
    }

    Component {
        id: barComponent
        T.ScrollBar {
            id: bar
            orientation: Qt.Vertical
            padding: 0
            width: orientation === Qt.Vertical ? 12 : 200
            height: orientation === Qt.Vertical ? 200 : 12
            size: 0.5
            contentItem: Impl.ScrollHandle {
                control: bar
                policy: bar.policy
                pressed: bar.pressed
            }
        }
    }

    Component {
        id: indicatorComponent
        T.ScrollIndicator {
            id: indicator
            orientation: Qt.Vertical
            padding: 0
            width: 12
            height: 200
            size: 0.5
            contentItem: Impl.ScrollHandle { control: indicator }
        }
    }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function test_implicitSize() {
        const bar = createTemporaryObject(barComponent, testCase)
        const handle = bar.contentItem
        compare(handle.implicitWidth, Impl.Units.grooveHeight)
        compare(handle.implicitHeight, Impl.Units.grooveHeight)
        compare(bar.implicitContentWidth, Impl.Units.grooveHeight)
        compare(bar.implicitContentHeight, Impl.Units.grooveHeight)
        compare(handle.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(handle.Tessaro.Theme.inherit, false)
    }

    function test_visibility_data() {
        return [
            { tag: "as needed, scrollable", comp: barComponent, policy: T.ScrollBar.AsNeeded, size: 0.5, visible: true, opacity: 0 },
            { tag: "as needed, fits", comp: barComponent, policy: T.ScrollBar.AsNeeded, size: 1, visible: false, opacity: 0 },
            { tag: "always on, scrollable", comp: barComponent, policy: T.ScrollBar.AlwaysOn, size: 0.5, visible: true, opacity: 1 },
            { tag: "always on, fits", comp: barComponent, policy: T.ScrollBar.AlwaysOn, size: 1, visible: false, opacity: 1 },
            { tag: "always off, scrollable", comp: barComponent, policy: T.ScrollBar.AlwaysOff, size: 0.5, visible: false, opacity: 1 },
            { tag: "indicator, scrollable", comp: indicatorComponent, size: 0.5, visible: true, opacity: 0 },
            { tag: "indicator, fits", comp: indicatorComponent, size: 1, visible: false, opacity: 0 },
        ]
    }

    function test_visibility(data) {
        const props = { size: data.size }
        if (data.policy !== undefined)
            props.policy = data.policy
        const control = createTemporaryObject(data.comp, testCase, props)
        compare(control.contentItem.visible, data.visible)
        compare(control.contentItem.opacity, data.opacity)
    }

    function test_activeAndFade_data() {
        return [
            { tag: "scroll bar", comp: barComponent },
            { tag: "scroll indicator", comp: indicatorComponent },
        ]
    }

    function test_activeAndFade(data) {
        const control = createTemporaryObject(data.comp, testCase)
        const handle = control.contentItem
        compare(handle.state, "")
        compare(handle.opacity, 0)

        // Shown at once.
        control.active = true
        compare(handle.state, "active")
        compare(handle.opacity, 0.75)

        // Lingers, then fades (by the test's clock).
        SolvaneTest.holdAnimationClock()
        control.active = false
        compare(handle.state, "")
        const transition = handle.transitions[0]
        verify(transition.running)
        compare(handle.opacity, 0.75)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.veryLongDuration / 2)
        compare(handle.opacity, 0.75)
        SolvaneTest.advanceAnimationClock(Tessaro.Units.veryLongDuration / 2 + 32)
        // The fade itself is an animator, which runs on the scene graph's own clock.
        SolvaneTest.releaseAnimationClock()
        tryCompare(transition, "running", false)
        compare(handle.opacity, 0)

        // Back during the pause: at once, no fade-in.
        control.active = true
        compare(handle.opacity, 0.75)
        control.active = false
        verify(transition.running)
        control.active = true
        compare(transition.running, false)
        compare(handle.opacity, 0.75)
    }

    function test_sizeReachesOne() {
        const bar = createTemporaryObject(barComponent, testCase)
        const handle = bar.contentItem
        bar.active = true
        compare(handle.opacity, 0.75)
        bar.size = 1
        compare(handle.visible, false)
        compare(handle.state, "")
        // Nothing fades unseen.
        compare(handle.transitions[0].running, false)
    }

    function test_alwaysOn() {
        const bar = createTemporaryObject(barComponent, testCase, { policy: T.ScrollBar.AlwaysOn })
        const handle = bar.contentItem
        compare(handle.state, "active")
        compare(handle.opacity, 1)
        bar.active = true
        bar.active = false
        compare(handle.state, "active")
        compare(handle.opacity, 1)

        // To as-needed while not active: the same pause and fade, then 0.
        bar.policy = T.ScrollBar.AsNeeded
        compare(handle.state, "")
        verify(handle.transitions[0].running)
        tryCompare(handle, "opacity", 0, Tessaro.Units.veryLongDuration + Tessaro.Units.longDuration + 2000)

        // Always off hides at once.
        bar.policy = T.ScrollBar.AlwaysOn
        compare(handle.visible, true)
        bar.policy = T.ScrollBar.AlwaysOff
        compare(handle.visible, false)
    }

    function test_pressedColour() {
        const bar = createTemporaryObject(barComponent, testCase, { policy: T.ScrollBar.AlwaysOn })
        const handle = bar.contentItem
        const theme = handle.Tessaro.Theme
        verify(Qt.colorEqual(handle.color, separatorColor(theme, 0.3)))
        mousePress(handle, handle.width / 2, handle.height / 2)
        verify(bar.pressed)
        verify(handle.pressed)
        if (Tessaro.Units.shortDuration > 0)
            verify(!Qt.colorEqual(handle.color, theme.focusColor), "fades in")
        tryVerify(() => Qt.colorEqual(handle.color, theme.focusColor))
        mouseRelease(handle, handle.width / 2, handle.height / 2)
        // The release is not animated.
        verify(Qt.colorEqual(handle.color, separatorColor(theme, 0.3)))
    }

    function test_indicatorNeverPressed() {
        const indicator = createTemporaryObject(indicatorComponent, testCase)
        const handle = indicator.contentItem
        indicator.active = true
        mousePress(indicator, 6, 50)
        compare(handle.pressed, false)
        verify(Qt.colorEqual(handle.color, separatorColor(handle.Tessaro.Theme, 0.3)))
        mouseRelease(indicator, 6, 50)
    }

    function test_shape_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ]
    }

    function test_shape(data) {
        const bar = createTemporaryObject(barComponent, testCase,
                                          { orientation: data.orientation, policy: T.ScrollBar.AlwaysOn })
        const handle = bar.contentItem
        compare(handle.radius, handle.width / 2)
        const thickness = data.orientation === Qt.Vertical ? handle.width : handle.height
        const length = data.orientation === Qt.Vertical ? handle.height : handle.width
        compare(thickness, 12)
        compare(length, 100)
        waitForRendering(bar)
        const image = grabImage(handle)
        // A pill: full thickness a little way in from its end (an ellipse would be thin there).
        const along = 10
        const x = data.orientation === Qt.Vertical ? 6 : along
        const y = data.orientation === Qt.Vertical ? along : 6
        const nearEdgeX = data.orientation === Qt.Vertical ? 1 : along
        const nearEdgeY = data.orientation === Qt.Vertical ? along : 1
        verify(cornerDrawn(image.pixel(x, y), handle.color), "centre line filled")
        verify(cornerDrawn(image.pixel(nearEdgeX, nearEdgeY), handle.color), "edge filled: " + image.pixel(nearEdgeX, nearEdgeY))
        // Rounded ends.
        verify(!cornerDrawn(image.pixel(0, 0), handle.color), "corner empty")
    }
}
