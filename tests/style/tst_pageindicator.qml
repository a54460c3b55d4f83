import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// PageIndicator: dot sizes from the font, the row, and the dots' opacities.
TestCase {
    id: testCase
    name: "PageIndicator"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: indicatorComponent; PageIndicator { x: 20; y: 20 } }

    property font originalFont

    function initTestCase() {
        originalFont = Qt.application.font
    }
    function cleanup() {
        SolvaneTest.setApplicationFont(originalFont)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }
    function dotsOf(indicator) {
        const row = indicator.contentItem
        let dots = []
        for (let i = 0; i < row.children.length; ++i) {
            if (!(row.children[i] instanceof Repeater))
                dots.push(row.children[i])
        }
        // In page order, which is the row's order once laid out.
        waitForItemPolished(row)
        return dots.sort((a, b) => a.x - b.x)
    }

    // d = half the inline control height taken down to an even number.
    function test_dotSize_data() {
        return [
            { tag: "15", px: 13, inline: 15, dot: 6 },
            { tag: "17", px: 15, inline: 17, dot: 8 },
            { tag: "20", px: 18, inline: 20, dot: 10 },
            { tag: "22", px: 19, inline: 22, dot: 10 },
        ]
    }
    function test_dotSize(data) {
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pixelSize: data.px }))
        compare(Impl.Units.inlineControlHeight, data.inline)
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3 })
        const dots = dotsOf(indicator)
        compare(dots.length, 3)
        for (const dot of dots) {
            compare(dot.width, data.dot)
            compare(dot.height, data.dot)
            compare(dot.radius, data.dot / 2)
        }
        const s = Tessaro.Units.mediumSpacing
        compare(indicator.spacing, s)
        compare(indicator.padding, s)
        compare(indicator.implicitWidth, 3 * data.dot + 2 * s + 2 * s)
        compare(indicator.implicitHeight, data.dot + 2 * s)
        compare(dots[1].x, data.dot + s)
    }

    function test_empty() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 0 })
        compare(dotsOf(indicator).length, 0)
        compare(indicator.implicitWidth, 2 * Tessaro.Units.mediumSpacing)
        compare(indicator.implicitHeight, 2 * Tessaro.Units.mediumSpacing)
    }

    function test_colour() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 2 })
        for (const dot of dotsOf(indicator))
            verify(Qt.colorEqual(dot.color, indicator.Tessaro.Theme.textColor))
        compare(indicator.Tessaro.Theme.colorSet, testCase.Tessaro.Theme.colorSet)
    }

    function test_currentFades() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3 })
        const dots = dotsOf(indicator)
        compare(dots[0].opacity, 1)
        compare(dots[1].opacity, 0.33)
        indicator.currentIndex = 1
        // Faded, not jumped.
        verify(dots[0].opacity > 0.33)
        tryCompare(dots[0], "opacity", 0.33)
        tryCompare(dots[1], "opacity", 1)

        // A count change: new dots stand at their opacity without a fade.
        // (The repeater makes all dots anew for a new count.)
        indicator.count = 4
        wait(0)
        const renewed = dotsOf(indicator)
        compare(renewed.length, 4)
        compare(renewed[1].opacity, 1)
        compare(renewed[3].opacity, 0.33)

        // Without a short duration the change is immediate.
        verify(SolvaneTest.setFrameworkDurations(0, 0, 200, 400))
        indicator.currentIndex = 2
        compare(renewed[1].opacity, 0.33)
        compare(renewed[2].opacity, 1)
    }

    function test_pressed() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3, interactive: true })
        const dots = dotsOf(indicator)
        // Press a dot that is not the current one.
        const p = dots[2].mapToItem(indicator, dots[2].width / 2, dots[2].height / 2)
        mousePress(indicator, p.x, p.y)
        tryCompare(dots[2], "opacity", 0.67)
        mouseRelease(indicator, p.x, p.y)
        compare(indicator.currentIndex, 2)
        tryCompare(dots[2], "opacity", 1)
        // Pressing the current dot leaves it at 1.
        mousePress(indicator, p.x, p.y)
        wait(Tessaro.Units.shortDuration + 20)
        compare(dots[2].opacity, 1)
        mouseRelease(indicator, p.x, p.y)
    }

    // No current page: every dot at rest is faint.
    function test_noCurrentPage() {
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3, currentIndex: -1 })
        for (const dot of dotsOf(indicator))
            compare(dot.opacity, 0.33)
    }

    // The fade runs as an animator: the dot's own opacity reads its start value until the fade
    // ends. Out of every window nothing fades: the dots take their opacity at once and leave
    // no animation running.
    function test_fadeIsAnAnimator() {
        verify(SolvaneTest.setFrameworkDurations(50, 100000, 200, 400))
        const indicator = createTemporaryObject(indicatorComponent, testCase, { count: 3 })
        const dots = dotsOf(indicator)
        indicator.currentIndex = 1
        wait(50)
        compare(dots[0].opacity, 1)
        compare(dots[1].opacity, 0.33)
        verify(SolvaneTest.runningAnimations(indicator) > 0)
    }
    function test_noFadeOutOfWindow() {
        const indicator = createTemporaryObject(indicatorComponent, null, { count: 3 })
        verify(!indicator.Window.window)
        const dots = Array.from(indicator.contentItem.children).filter(c => !(c instanceof Repeater))
        compare(dots.length, 3)
        indicator.currentIndex = 2
        compare(dots[0].opacity, 0.33)
        compare(dots[2].opacity, 1)
        compare(SolvaneTest.runningAnimations(indicator), 0)
    }
}
