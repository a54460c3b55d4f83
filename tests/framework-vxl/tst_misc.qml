import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.guiaddons as GuiAddons

TestCase {
    id: testCase
    name: "FrameworkItems"
    width: 300
    height: 300
    visible: true
    when: windowShown

    Component {
        id: headingComponent
        Tessaro.Heading { text: "Title" }
    }

    function test_headingLevels(): void {
        const base = testCase.Tessaro.Theme.defaultFont.pointSize
        let previous = 1000
        for (let level = 1; level <= 5; ++level) {
            const heading = createTemporaryObject(headingComponent, testCase, { level: level })
            verify(heading.font.pointSize < previous, "level " + level)
            verify(heading.font.pointSize >= base)
            previous = heading.font.pointSize
        }
        compare(previous, base)
        const heading = createTemporaryObject(headingComponent, testCase, { level: 1 })
        compare(heading.color, heading.Tessaro.Theme.textColor)
        verify(heading.implicitHeight > 0)
    }

    Component {
        id: scrollComponent
        // A 100 × 100 view of 1000 pixels inside a wider holder, as in a scroll view.
        Item {
            property alias flick: flick
            width: 140
            height: 100
            Flickable {
                id: flick
                width: 100
                height: 100
                contentWidth: 100
                contentHeight: 1000
            }
            Tessaro.WheelHandler { target: flick }
        }
    }

    function test_wheelHandler(): void {
        const holder = createTemporaryObject(scrollComponent, testCase)
        const flick = holder.flick
        mouseWheel(flick, 50, 50, 0, -120)
        compare(flick.contentY, 60)
        // Over the holder beside the view, too.
        mouseWheel(holder, 120, 50, 0, -120)
        compare(flick.contentY, 120)
        mouseWheel(flick, 50, 50, 0, 240)
        compare(flick.contentY, 0)
        mouseWheel(flick, 50, 50, 0, 120)
        compare(flick.contentY, 0)
        for (let i = 0; i < 20; ++i)
            mouseWheel(flick, 50, 50, 0, -120)
        compare(flick.contentY, 900)
    }

    Component {
        id: bothWaysComponent
        // A 100 × 100 view of 1000 × 1000 pixels with a bar of each orientation attached.
        Flickable {
            id: flick
            property alias handler: handler
            width: 100
            height: 100
            contentWidth: 1000
            contentHeight: 1000
            T.ScrollBar.vertical: T.ScrollBar {}
            T.ScrollBar.horizontal: T.ScrollBar {}
            Tessaro.WheelHandler { id: handler; target: flick }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // A wheel's movement is reported as a drag's is: the view moves on the axes it scrolls,
    // once for a burst of steps, and stops when the wheel rests; attached bars follow it.
    function test_wheelReportsMovement_data() {
        return [
            { tag: "down", dx: 0, dy: -120, horizontal: false, vertical: true },
            { tag: "sideways", dx: -120, dy: 0, horizontal: true, vertical: false },
            { tag: "both", dx: -120, dy: -120, horizontal: true, vertical: true },
        ]
    }

    function test_wheelReportsMovement(data) {
        const flick = createTemporaryObject(bothWaysComponent, testCase)
        const started = createTemporaryObject(spyComponent, testCase, { target: flick, signalName: "movementStarted" })
        const ended = createTemporaryObject(spyComponent, testCase, { target: flick, signalName: "movementEnded" })
        const vBar = flick.T.ScrollBar.vertical, hBar = flick.T.ScrollBar.horizontal
        for (let step = 0; step < 3; ++step) {
            mouseWheel(flick, 50, 50, data.dx, data.dy)
            compare(flick.moving, true)
            compare(flick.movingHorizontally, data.horizontal)
            compare(flick.movingVertically, data.vertical)
            compare(hBar.active, data.horizontal)
            compare(vBar.active, data.vertical)
        }
        compare(flick.contentX, data.horizontal ? 180 : 0)
        compare(flick.contentY, data.vertical ? 180 : 0)
        compare(started.count, 1)
        compare(ended.count, 0)
        tryCompare(flick, "moving", false)
        compare(ended.count, 1)
        compare(hBar.active, false)
        compare(vBar.active, false)
        // A step that cannot move (at the start already) reports nothing.
        flick.contentX = 0
        flick.contentY = 0
        mouseWheel(flick, 50, 50, -data.dx, -data.dy)
        compare(flick.moving, false)
        compare(started.count, 1)
    }

    // A view destroyed, or handed over, while the wheel moves it is left at rest.
    function test_wheelMovementEndsWithHandler(): void {
        const flick = createTemporaryObject(bothWaysComponent, testCase)
        mouseWheel(flick, 50, 50, 0, -120)
        compare(flick.moving, true)
        flick.handler.target = null
        compare(flick.moving, false)
        flick.handler.target = flick
        mouseWheel(flick, 50, 50, 0, -120)
        compare(flick.moving, true)
        flick.handler.destroy()
        tryCompare(flick, "moving", false)
    }

    Component {
        id: popupComponent
        T.Popup {
            property alias inner: inner
            z: Tessaro.OverlayZStacking.z
            contentItem: Item {
                T.Popup {
                    id: inner
                    z: Tessaro.OverlayZStacking.z
                }
            }
        }
    }

    function test_overlayZStacking(): void {
        const outer = createTemporaryObject(popupComponent, testCase)
        verify(outer.z >= 1)
        verify(outer.inner.z > outer.z, outer.inner.z + " over " + outer.z)
    }

    function test_windowInsetsController(): void {
        const controller = GuiAddons.WindowInsetsController
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"statusBarBackgroundColorChanged\" }", testCase)
        spy.target = controller
        controller.statusBarBackgroundColor = "#123456"
        controller.navigationBarBackgroundColor = "#abcdef"
        compare(controller.statusBarBackgroundColor, "#123456")
        compare(controller.navigationBarBackgroundColor, "#abcdef")
        compare(spy.count, 1)
        controller.statusBarBackgroundColor = "#123456"
        compare(spy.count, 1)
    }
}
