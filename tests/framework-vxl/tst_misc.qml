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
