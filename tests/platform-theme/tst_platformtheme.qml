// End to end: the framework's QML module loads this platform plug-in and shows its
// colours and units, and follows configuration and window activity as they change.
import QtQuick
import QtQuick.Window
import QtTest
import org.quarn.tessaro as Tessaro
import SolvaneTest

TestCase {
    id: testCase
    name: "PlatformThemeScene"
    when: windowShown
    visible: true
    width: 200
    height: 200

    Rectangle {
        id: plain
        width: 50
        height: 50
        color: Tessaro.Theme.backgroundColor
    }
    Rectangle {
        id: button
        width: 50
        height: 50
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        Tessaro.Theme.inherit: false
        color: Tessaro.Theme.alternateBackgroundColor
    }
    Rectangle {
        id: view
        width: 50
        height: 50
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
        color: Tessaro.Theme.backgroundColor
        Rectangle {
            id: inheriting
            width: 10
            height: 10
            color: Tessaro.Theme.backgroundColor
        }
    }
    Item {
        id: disabledItem
        enabled: false
        property color text: Tessaro.Theme.textColor
    }
    Item {
        id: enabledItem
        property color text: Tessaro.Theme.textColor
    }
    Item {
        id: durations
        property int veryShort: Tessaro.Units.veryShortDuration
        property int shortDuration: Tessaro.Units.shortDuration
        property int longDuration: Tessaro.Units.longDuration
        property int veryLong: Tessaro.Units.veryLongDuration
    }

    // Made without a parent, so it is not transient for the test's window (a window
    // counts as active while its transient child has the focus).
    Component {
        id: otherWindow
        Window {
            width: 20
            height: 20
        }
    }

    function cleanup(): void {
        SolvaneTest.removeConfigFile("quarnglobals")
        SolvaneTest.notifyPaletteChange()
        testCase.Window.window.requestActivate()
        tryVerify(() => testCase.Window.window.active)
    }

    function test_pluginObjects(): void {
        verify(String(plain.Tessaro.Theme).startsWith("CorvelDesktopTheme"), String(plain.Tessaro.Theme))
        verify(String(Tessaro.Units).startsWith("Units"), String(Tessaro.Units))
        compare(plain.Tessaro.Theme.supportsIconColoring, true)
    }

    function test_units(): void {
        compare(Tessaro.Units.smallSpacing, 4)
        compare(Tessaro.Units.largeSpacing, 8)
        compare(Tessaro.Units.gridUnit % 2, 0)
        compare(durations.veryShort, 50)
        compare(durations.shortDuration, 100)
        compare(durations.longDuration, 200)
        compare(durations.veryLong, 400)
    }

    function test_colors(): void {
        compare(plain.color, "#eceef0")      // Window
        compare(view.color, "#ffffff")       // View
        compare(inheriting.color, "#ffffff") // follows its parent's set
        // The Button set's stock grey alternate leans toward the highlight instead.
        verify(!Qt.colorEqual(button.color, "#bdc3c7"), String(button.color))
        verify(!Qt.colorEqual(button.color, "#f7f8f9"), String(button.color))
        verify(!Qt.colorEqual(disabledItem.text, enabledItem.text))
        compare(enabledItem.text, "#1f2328")
    }

    function test_factorFollowsConfiguration(): void {
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[QUARN]\nAnimationDurationFactor=2\n"))
        tryCompare(durations, "shortDuration", 200)
        compare(durations.veryShort, 100)
        compare(durations.longDuration, 400)
        compare(durations.veryLong, 800)
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[QUARN]\nAnimationDurationFactor=0\n"))
        tryCompare(durations, "shortDuration", 0)
        compare(durations.longDuration, 1)
        compare(durations.veryLong, 2)
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[QUARN]\nAnimationDurationFactor=not a number\n"))
        tryCompare(durations, "shortDuration", 100)
    }

    function test_inactiveWindow(): void {
        verify(SolvaneTest.writeConfigFile("quarnglobals",
            "[Colors:Window][Inactive]\nBackgroundNormal=#111111\n[Colors:View][Inactive]\nBackgroundNormal=#222222\n"))
        SolvaneTest.notifyPaletteChange()
        compare(plain.color, "#eceef0")
        compare(view.color, "#ffffff")

        const other = createTemporaryObject(otherWindow, null)
        verify(other)
        other.show()
        other.requestActivate()
        tryVerify(() => !testCase.Window.window.active)
        tryCompare(plain, "color", "#111111")
        compare(view.color, "#222222")
        // Disabled wins over Inactive.
        verify(!Qt.colorEqual(disabledItem.text, enabledItem.text))

        testCase.Window.window.requestActivate()
        tryCompare(plain, "color", "#eceef0")
        compare(view.color, "#ffffff")
        other.hide()
    }
}
