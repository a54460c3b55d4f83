import QtQuick
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Impl.Theme answers for the colour set of the item whose binding calls it.
TestCase {
    id: testCase
    name: "Theme"
    width: 100
    height: 100
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Item {
            id: scene
            property alias view: view
            property alias button: button
            property alias nestedInButton: nestedInButton
            property alias selection: selection
            property alias window: window
            property alias selfSet: selfSet

            component Probe: Item {
                readonly property color separator: Impl.Theme.separatorColor()
                readonly property color buttonSeparator: Impl.Theme.buttonSeparatorColor()
                function separatorFromFunction(): color {
                    return Impl.Theme.separatorColor()
                }
            }

            Probe {
                id: view
                Tessaro.Theme.colorSet: Tessaro.Theme.View
                Tessaro.Theme.inherit: false
            }
            Probe {
                id: button
                Tessaro.Theme.colorSet: Tessaro.Theme.Button
                Tessaro.Theme.inherit: false
                Item {
                    Probe {
                        id: nestedInButton
                    }
                }
            }
            Probe {
                id: selection
                Tessaro.Theme.colorSet: Tessaro.Theme.Selection
                Tessaro.Theme.inherit: false
            }
            Probe {
                id: window
                Tessaro.Theme.colorSet: Tessaro.Theme.Window
                Tessaro.Theme.inherit: false
            }
            // Sets its own colour set and draws with the separator of that set.
            Rectangle {
                id: selfSet
                Tessaro.Theme.colorSet: Tessaro.Theme.Button
                Tessaro.Theme.inherit: false
                color: Impl.Theme.separatorColor()
            }
        }
    }

    // A colour worked out by a function of another object answers for the item whose binding
    // calls that function; a call outside any binding answers for the scope that makes it.
    Component {
        id: helperComponent
        Item {
            id: root
            Tessaro.Theme.colorSet: Tessaro.Theme.View
            Tessaro.Theme.inherit: false
            property alias button: button
            property alias handler: handler
            property alias nested: nested

            function sep(): color {
                return Impl.Theme.separatorColor()
            }
            function buttonSep(): color {
                return Impl.Theme.buttonSeparatorColor()
            }
            // Two levels of helper functions.
            function sepThroughAnother(): color {
                return root.sep()
            }

            Item {
                id: button
                Tessaro.Theme.colorSet: Tessaro.Theme.Button
                Tessaro.Theme.inherit: false
                readonly property color separator: root.sep()
                readonly property color twoLevels: root.sepThroughAnother()
                readonly property color buttonSeparator: root.buttonSep()
                Item {
                    id: nested
                    readonly property color separator: root.sep()
                }
            }

            // Records what a handler's calls answer; a binding that sets `trigger` runs the
            // handler while that binding is being evaluated.
            Item {
                id: handler
                Tessaro.Theme.colorSet: Tessaro.Theme.Selection
                Tessaro.Theme.inherit: false
                property int trigger: 0
                property color direct
                property color throughRoot
                onTriggerChanged: {
                    direct = Impl.Theme.separatorColor()
                    throughRoot = root.sep()
                }
            }
            Item {
                Tessaro.Theme.colorSet: Tessaro.Theme.Button
                Tessaro.Theme.inherit: false
                function fire(): bool {
                    handler.trigger = 2
                    return true
                }
                // Set from the test: fires the handler from inside this binding.
                property bool armed: false
                property bool result: armed && fire()
                objectName: "firing"
            }
        }
    }

    function test_throughHelperFunction() {
        const scene = createTemporaryObject(helperComponent, testCase)
        verify(scene)
        verify(!Qt.colorEqual(expectedSeparator(scene, 0.2), expectedSeparator(scene.button, 0.3)),
               "the View and Button separators differ")
        sameColor(scene.button.separator, expectedSeparator(scene.button, 0.3), "binding through root.sep()")
        sameColor(scene.button.twoLevels, expectedSeparator(scene.button, 0.3), "through two functions")
        sameColor(scene.button.buttonSeparator, expectedSeparator(scene.button, 0.3), "buttonSeparatorColor")
        sameColor(scene.nested.separator, expectedSeparator(scene.button, 0.3), "inherited Button set")
        // The binding follows the calling item's colour set, not the function's object's.
        scene.button.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        sameColor(scene.button.separator, scene.button.Tessaro.Theme.focusColor, "after switching to Selection")
        sameColor(scene.nested.separator, scene.button.Tessaro.Theme.focusColor, "nested, after switching")

        // Outside any binding: the calling scope.
        sameColor(scene.sep(), expectedSeparator(scene, 0.2), "called from the test")
        scene.handler.trigger = 1
        sameColor(scene.handler.direct, scene.handler.Tessaro.Theme.focusColor, "handler, direct call")
        sameColor(scene.handler.throughRoot, expectedSeparator(scene, 0.2), "handler, through root.sep()")

        // A handler that runs while another item's binding is evaluated still answers for
        // its own scope.
        scene.handler.direct = "transparent"
        scene.handler.throughRoot = "transparent"
        let firing = null
        for (let i = 0; i < scene.children.length; ++i) {
            if (scene.children[i].objectName === "firing")
                firing = scene.children[i]
        }
        verify(firing)
        firing.armed = true
        verify(firing.result)
        compare(scene.handler.trigger, 2)
        sameColor(scene.handler.direct, scene.handler.Tessaro.Theme.focusColor, "handler inside a binding, direct call")
        sameColor(scene.handler.throughRoot, expectedSeparator(scene, 0.2), "handler inside a binding, through root.sep()")
    }

    // A dark colour scheme: dark backgrounds, light text, in the sets the probes use.
    readonly property string darkScheme: ["View", "Window", "Button", "Selection"].map(set =>
        "[Colors:" + set + "]\n"
        + "BackgroundNormal=" + { View: "#1d1f22", Window: "#2a2d31", Button: "#353a3f", Selection: "#2f5f9e" }[set] + "\n"
        + "BackgroundAlternate=#4d4d4d\n"
        + "ForegroundNormal=" + { View: "#e8eaed", Window: "#dfe1e4", Button: "#f0f2f4", Selection: "#ffffff" }[set] + "\n"
        + "DecorationFocus=#4f8fe6\n").join("\n")

    function lerp(a, b, ratio) {
        return Qt.rgba(a.r + (b.r - a.r) * ratio, a.g + (b.g - a.g) * ratio,
                       a.b + (b.b - a.b) * ratio, a.a + (b.a - a.a) * ratio)
    }

    function sameColor(actual, expected, what) {
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
               && Math.abs(actual.b - expected.b) <= tolerance && Math.abs(actual.a - expected.a) <= tolerance,
               what + ": got " + actual + ", expected " + expected)
    }

    function isLight(c) {
        return Tessaro.ColorUtils.brightnessForColor(c) === Tessaro.ColorUtils.Light
    }

    // The ratio that the item's theme calls for, halved on a dark background.
    function expectedSeparator(item, ratio) {
        const theme = item.Tessaro.Theme
        const bg = theme.backgroundColor
        return lerp(bg, theme.textColor, isLight(bg) ? ratio : ratio / 2)
    }

    function checkScheme(scene, dark) {
        // The scheme under test is the one in force.
        compare(isLight(scene.view.Tessaro.Theme.backgroundColor), !dark, "view background brightness")
        compare(isLight(scene.button.Tessaro.Theme.backgroundColor), !dark, "button background brightness")
        verify(!Qt.colorEqual(scene.view.Tessaro.Theme.backgroundColor, scene.button.Tessaro.Theme.backgroundColor)
               || !Qt.colorEqual(scene.view.Tessaro.Theme.textColor, scene.button.Tessaro.Theme.textColor),
               "the View and Button sets differ")

        compare(scene.button.Tessaro.Theme.colorSet, Tessaro.Theme.Button)
        compare(scene.nestedInButton.Tessaro.Theme.colorSet, Tessaro.Theme.Button)

        sameColor(scene.view.separator, expectedSeparator(scene.view, 0.2), "View set")
        sameColor(scene.window.separator, expectedSeparator(scene.window, 0.2), "Window set")
        sameColor(scene.button.separator, expectedSeparator(scene.button, 0.3), "Button set")
        sameColor(scene.nestedInButton.separator, expectedSeparator(scene.button, 0.3), "inherited Button set")
        sameColor(scene.selection.separator, scene.selection.Tessaro.Theme.focusColor, "Selection set")
        sameColor(scene.selfSet.color, expectedSeparator(scene.selfSet, 0.3), "set on the calling item itself")
        verify(!Qt.colorEqual(scene.view.separator, scene.button.separator),
               "a Button-set control and a View-set control get different separators")

        // buttonSeparatorColor uses the caller's colours with 0.3, whatever the set.
        sameColor(scene.view.buttonSeparator, expectedSeparator(scene.view, 0.3), "button separator in View set")
        sameColor(scene.button.buttonSeparator, expectedSeparator(scene.button, 0.3), "button separator in Button set")
        sameColor(scene.selection.buttonSeparator, expectedSeparator(scene.selection, 0.3),
                  "button separator in Selection set")

        // Called from a function of the item rather than a binding.
        sameColor(scene.button.separatorFromFunction(), expectedSeparator(scene.button, 0.3), "from a function")
        sameColor(scene.view.separatorFromFunction(), expectedSeparator(scene.view, 0.2), "from a function (View)")
    }

    function test_lightScheme() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        checkScheme(scene, false)
    }

    function test_darkScheme() {
        verify(SolvaneTest.writeConfigFile("quarnglobals", darkScheme))
        SolvaneTest.notifyPaletteChange()
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        try {
            checkScheme(scene, true)
        } finally {
            SolvaneTest.removeConfigFile("quarnglobals")
            SolvaneTest.notifyPaletteChange()
        }
    }

    // Bindings follow the caller's colour set when it changes.
    function test_reevaluatesOnColorSetChange() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        verify(scene)
        // A copy: a colour read from a property keeps referring to that property.
        const before = Qt.color(scene.view.separator.toString())
        scene.view.Tessaro.Theme.colorSet = Tessaro.Theme.Button
        sameColor(scene.view.separator, expectedSeparator(scene.view, 0.3), "after switching to Button")
        verify(!Qt.colorEqual(scene.view.separator, before))
        scene.view.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        sameColor(scene.view.separator, scene.view.Tessaro.Theme.focusColor, "after switching to Selection")
        scene.view.Tessaro.Theme.colorSet = Tessaro.Theme.View
        sameColor(scene.view.separator, before, "back to View")

        // An inheriting item follows its ancestor's change.
        scene.button.Tessaro.Theme.colorSet = Tessaro.Theme.View
        sameColor(scene.nestedInButton.separator, expectedSeparator(scene.button, 0.2), "inherited set changed")
    }

    function test_separatorColorHelper_data() {
        return [
            { tag: "light background", bg: "#ffffff", fg: "#000000", ratio: 0.3, expected: lerp(Qt.color("#ffffff"), Qt.color("#000000"), 0.3) },
            { tag: "light, ratio 0.2", bg: "#eff0f1", fg: "#232629", ratio: 0.2, expected: lerp(Qt.color("#eff0f1"), Qt.color("#232629"), 0.2) },
            { tag: "dark background halves the ratio", bg: "#202326", fg: "#fcfcfc", ratio: 0.3, expected: lerp(Qt.color("#202326"), Qt.color("#fcfcfc"), 0.15) },
            { tag: "dark, ratio 0.2", bg: "#000000", fg: "#ffffff", ratio: 0.2, expected: lerp(Qt.color("#000000"), Qt.color("#ffffff"), 0.1) },
        ]
    }

    function test_separatorColorHelper(data) {
        sameColor(Impl.Theme.separatorColorHelper(data.bg, data.fg, data.ratio), data.expected, data.tag)
    }
}
