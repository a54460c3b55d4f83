import QtQuick
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "Utilities"
    width: 200
    height: 200
    visible: true
    when: windowShown

    function test_brightness_data() {
        return [
            {tag: "white", color: "white", expected: Tessaro.ColorUtils.Light},
            {tag: "black", color: "black", expected: Tessaro.ColorUtils.Dark},
            {tag: "just above half", color: "#808080", expected: Tessaro.ColorUtils.Light},
            {tag: "just below half", color: "#7f7f7f", expected: Tessaro.ColorUtils.Dark},
            {tag: "yellow", color: "yellow", expected: Tessaro.ColorUtils.Light},
            {tag: "blue", color: "blue", expected: Tessaro.ColorUtils.Dark},
        ]
    }

    function test_brightness(data) {
        compare(Tessaro.ColorUtils.brightnessForColor(data.color), data.expected)
    }

    function test_linearInterpolation_data() {
        return [
            {tag: "half way", a: "#000000", b: "#ffffff", ratio: 0.5, expected: Qt.rgba(0.5, 0.5, 0.5, 1)},
            {tag: "start", a: "#102030", b: "#ffffff", ratio: 0, expected: Qt.color("#102030")},
            {tag: "end", a: "#102030", b: "#405060", ratio: 1, expected: Qt.color("#405060")},
            {tag: "quarter", a: "#000000", b: "#c8c8c8", ratio: 0.25, expected: Qt.rgba(50 / 255, 50 / 255, 50 / 255, 1)},
            {tag: "alpha too", a: "transparent", b: "#ff0000", ratio: 0.5, expected: Qt.rgba(0.5, 0, 0, 0.5)},
            {tag: "ratio above one", a: "#000000", b: "#ffffff", ratio: 3, expected: Qt.color("#ffffff")},
            {tag: "ratio below zero", a: "#000000", b: "#ffffff", ratio: -2, expected: Qt.color("#000000")},
        ]
    }

    function test_linearInterpolation(data) {
        const result = Tessaro.ColorUtils.linearInterpolation(data.a, data.b, data.ratio)
        fuzzyCompare(result.r, data.expected.r, 0.003)
        fuzzyCompare(result.g, data.expected.g, 0.003)
        fuzzyCompare(result.b, data.expected.b, 0.003)
        fuzzyCompare(result.a, data.expected.a, 0.003)
    }

    function test_units() {
        compare(Tessaro.Units.smallSpacing, 4)
        compare(Tessaro.Units.mediumSpacing, 6)
        compare(Tessaro.Units.largeSpacing, 8)
        compare(Tessaro.Units.veryShortDuration, 50)
        compare(Tessaro.Units.shortDuration, 100)
        compare(Tessaro.Units.longDuration, 200)
        compare(Tessaro.Units.veryLongDuration, 400)
        compare(Tessaro.Units.cornerRadius, 5)
        compare(Tessaro.Units.toolTipDelay, 700)
        compare(Tessaro.Units.gridUnit % 2, 0)
        verify(Tessaro.Units.gridUnit > 0)
        compare(Tessaro.Units.iconSizes.small, 16)
        compare(Tessaro.Units.iconSizes.smallMedium, 22)
        compare(Tessaro.Units.iconSizes.medium, 32)
        compare(Tessaro.Units.iconSizes.large, 48)
        compare(Tessaro.Units.iconSizes.huge, 64)
        compare(Tessaro.Units.iconSizes.enormous, 128)
        compare(Tessaro.Units.iconSizes.sizeForLabels, 16)
    }

    SignalSpy {
        id: touchSpy
        target: Tessaro.Settings
        signalName: "hasTransientTouchInputChanged"
    }

    Rectangle {
        id: area
        anchors.fill: parent
        color: "white"
    }

    function test_settingsAreWritable() {
        for (const name of ["isMobile", "tabletMode", "hasTransientTouchInput"]) {
            const before = Tessaro.Settings[name]
            Tessaro.Settings[name] = !before
            compare(Tessaro.Settings[name], !before)
            Tessaro.Settings[name] = before
            compare(Tessaro.Settings[name], before)
        }
        compare(Tessaro.Settings.isMobile, false)
        compare(Tessaro.Settings.tabletMode, false)
    }

    function test_transientTouchInput() {
        Tessaro.Settings.hasTransientTouchInput = false
        touchSpy.clear()
        const touch = touchEvent(area)
        touch.press(0, area, 10, 10).commit()
        touch.release(0, area, 10, 10).commit()
        compare(Tessaro.Settings.hasTransientTouchInput, true)
        compare(touchSpy.count, 1)

        mouseClick(area, 20, 20)
        compare(Tessaro.Settings.hasTransientTouchInput, false)
        compare(touchSpy.count, 2)

        touch.press(0, area, 10, 10).commit()
        touch.release(0, area, 10, 10).commit()
        compare(Tessaro.Settings.hasTransientTouchInput, true)
        keyClick(Qt.Key_A)
        compare(Tessaro.Settings.hasTransientTouchInput, false)
    }
}
