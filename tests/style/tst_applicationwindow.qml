import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.guiaddons as GuiAddons
import SolvaneTest

// The application window's colour and the system bar colours that it hands to the GUI
// add-ons' controller, light and dark, with and without a footer.
TestCase {
    id: testCase
    name: "ApplicationWindow"
    width: 100
    height: 100
    visible: true
    when: windowShown

    readonly property string darkScheme: [
        ["Window", "#2a2d31"], ["Header", "#202226"], ["View", "#1d1f22"], ["Button", "#353a3f"]
    ].map(s => "[Colors:" + s[0] + "]\nBackgroundNormal=" + s[1] + "\nForegroundNormal=#e8eaed\n").join("\n")

    Component {
        id: windowComponent
        ApplicationWindow {
            width: 300
            height: 200
        }
    }
    Component {
        id: viewFooter
        Item {
            implicitHeight: 20
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
        }
    }
    Component { id: toolBarFooter; ToolBar {} }
    Component {
        id: reference
        Item { Tessaro.Theme.inherit: false }
    }

    function background(set) {
        const item = createTemporaryObject(reference, testCase)
        item.Tessaro.Theme.colorSet = set
        return Qt.color(item.Tessaro.Theme.backgroundColor.toString())
    }
    function sameColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), `${what}: ${actual} != ${expected}`)
    }

    function checkWindow(dark) {
        const window = createTemporaryObject(windowComponent, testCase)
        verify(window)
        window.show()
        const controller = GuiAddons.WindowInsetsController
        const windowColor = background(Tessaro.Theme.Window)
        const headerColor = background(Tessaro.Theme.Header)
        const viewColor = background(Tessaro.Theme.View)
        verify(!Qt.colorEqual(windowColor, headerColor) && !Qt.colorEqual(windowColor, viewColor),
               "the sets differ in this scheme: " + [windowColor, headerColor, viewColor])
        compare(Tessaro.ColorUtils.brightnessForColor(windowColor) === Tessaro.ColorUtils.Dark, dark)

        compare(window.Tessaro.Theme.colorSet, Tessaro.Theme.Window)
        sameColor(window.color, windowColor, "window")
        sameColor(controller.statusBarBackgroundColor, headerColor, "status bar")
        sameColor(controller.navigationBarBackgroundColor, windowColor, "navigation bar")

        // A footer's own colours go to the navigation bar at once, and leave with it.
        window.footer = createTemporaryObject(viewFooter, null)
        sameColor(controller.navigationBarBackgroundColor, viewColor, "View footer")
        window.footer.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        sameColor(controller.navigationBarBackgroundColor, background(Tessaro.Theme.Button), "Button footer")
        window.footer = createTemporaryObject(toolBarFooter, null)
        sameColor(controller.navigationBarBackgroundColor, windowColor, "tool bar footer")
        window.footer = null
        sameColor(controller.navigationBarBackgroundColor, windowColor, "footer removed")
        // The header does not change the status bar.
        window.header = createTemporaryObject(viewFooter, null)
        sameColor(controller.statusBarBackgroundColor, headerColor, "status bar with a header")
        return window
    }

    function test_light() {
        checkWindow(false)
    }

    function test_dark() {
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            checkWindow(true)
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
    }

    // Switching the scheme while the window is shown recolours window and bars at once.
    function test_schemeSwitch() {
        const window = checkWindow(false)
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        try {
            sameColor(window.color, "#2a2d31", "dark window")
            sameColor(GuiAddons.WindowInsetsController.statusBarBackgroundColor, "#202226", "dark status bar")
            sameColor(GuiAddons.WindowInsetsController.navigationBarBackgroundColor, "#2a2d31", "dark navigation bar")
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
        sameColor(window.color, background(Tessaro.Theme.Window), "light again")
    }
}
