import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Impl.Units: every member by its rule, for several fonts and framework spacings, and
// recomputed when either changes.
TestCase {
    id: testCase
    name: "Units"

    readonly property font pinnedFont: Qt.font({ family: "DejaVu Sans", pointSize: 9 })

    function cleanup() {
        SolvaneTest.setApplicationFont(pinnedFont)
        SolvaneTest.setFrameworkSpacings(4, 8)
    }

    function test_constants() {
        compare(Impl.Units.smallBorder, 1)
        compare(Impl.Units.mediumBorder, 2)
        compare(Impl.Units.largeBorder, 4)
        compare(Tessaro.Units.cornerRadius, 5)
        compare(Impl.Units.smallRadius, 5)
        compare(Impl.Units.largeRadius, 10)
        compare(Impl.Units.focusUnderlineThickness, 1)
        compare(Impl.Units.highlightLineThickness, 5)
    }

    // DejaVu Sans at these pixel sizes has the line heights (fh) below; the full-width low
    // line comes from the CJK fallback and is w wide. Spacings: small, medium (always 6),
    // large.
    function test_metrics_data() {
        const fonts = [
            { px: 12, fh: 13.96875, w: 13 },
            { px: 16, fh: 18.640625, w: 17 },
            { px: 24, fh: 27.9375, w: 25 },
        ]
        // Expected values per font and spacing set:
        // [groove, thickGroove, inline, smallControl, mediumControl, largeControl,
        //  verySmallHP, smallHP, mediumHP, largeHP, verySmallSpacing, veryLargeSpacing]
        const expected = {
            "12/4/8": [4, 10, 13, 21, 25, 29, 2, 4, 6, 9, 2, 12],
            "12/5/9": [4, 10, 13, 23, 25, 31, 2, 5, 6, 10, 2, 13],
            "12/2/6": [4, 10, 13, 17, 25, 25, 1, 2, 6, 6, 1, 9],
            "16/4/8": [6, 12, 18, 26, 30, 34, 2, 4, 7, 9, 2, 12],
            "16/5/9": [6, 12, 18, 28, 30, 36, 2, 5, 7, 10, 2, 13],
            "16/2/6": [6, 12, 18, 22, 30, 30, 1, 2, 7, 7, 1, 9],
            "24/4/8": [10, 18, 27, 35, 39, 43, 2, 4, 7, 9, 2, 12],
            "24/5/9": [10, 18, 27, 37, 39, 45, 2, 6, 7, 10, 2, 13],
            "24/2/6": [10, 18, 27, 31, 39, 39, 1, 2, 7, 7, 1, 9],
        }
        const rows = []
        for (const f of fonts) {
            for (const s of [[4, 8], [5, 9], [2, 6]]) {
                const key = f.px + "/" + s[0] + "/" + s[1]
                rows.push({ tag: key, px: f.px, fh: f.fh, w: f.w, smallSpacing: s[0], largeSpacing: s[1],
                            values: expected[key] })
            }
        }
        return rows
    }

    function test_metrics(data) {
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pixelSize: data.px }))
        verify(SolvaneTest.setFrameworkSpacings(data.smallSpacing, data.largeSpacing))
        compare(Tessaro.Units.smallSpacing, data.smallSpacing)
        compare(Tessaro.Units.mediumSpacing, 6)
        compare(Tessaro.Units.largeSpacing, data.largeSpacing)

        compare(Impl.Units.fontMetrics.height, data.fh)
        compare(Impl.Units.fontMetrics.fullWidthCharWidth, data.w)
        fuzzyCompare(Impl.Units.horizontalPaddingRatio, data.fh / data.w, 1e-9)

        const names = ["grooveHeight", "thickGrooveHeight", "inlineControlHeight", "smallControlHeight",
                       "mediumControlHeight", "largeControlHeight", "verySmallHorizontalPadding",
                       "smallHorizontalPadding", "mediumHorizontalPadding", "largeHorizontalPadding",
                       "verySmallSpacing", "veryLargeSpacing"]
        for (let i = 0; i < names.length; ++i)
            compare(Impl.Units[names[i]], data.values[i], names[i])
        // Members that do not depend on font or spacing stay put.
        compare(Impl.Units.smallBorder, 1)
        compare(Impl.Units.smallRadius, 5)
    }

    SignalSpy {
        id: mediumHeightSpy
        target: Impl.Units
        signalName: "mediumControlHeightChanged"
    }
    SignalSpy {
        id: grooveSpy
        target: Impl.Units
        signalName: "grooveHeightChanged"
    }

    function test_hoverHint() {
        const spy = createTemporaryObject(spyComponent, testCase,
                                          { target: Impl.Units, signalName: "useHoverEffectsChanged" })
        const wasHinted = Application.styleHints.useHoverEffects
        compare(Impl.Units.useHoverEffects, wasHinted)
        Application.styleHints.useHoverEffects = !wasHinted
        const changed = Impl.Units.useHoverEffects
        Application.styleHints.useHoverEffects = wasHinted
        compare(changed, !wasHinted)
        compare(Impl.Units.useHoverEffects, wasHinted)
        compare(spy.count, 2)
    }

    function test_sharedNumbers() {
        compare(Impl.Units.overlayZ, 999)
        compare(Impl.Units.scrollBarZ, 9999)
        compare(Impl.Units.smoothedVelocity, 800)
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: buttonBackground
        T.Button {
            id: c
            background: Impl.ButtonBackground { control: c }
        }
    }
    Component {
        id: progressBar
        T.ProgressBar {
            id: c
            contentItem: Impl.ProgressBarContent { control: c }
        }
    }
    Component {
        id: dial
        T.Dial {
            id: c
            width: 100
            height: 100
            background: Item { anchors.fill: parent }
            handle: Impl.DialHandle { control: c }
        }
    }

    // The building blocks read the very instance that applications reach as Impl.Units: a
    // font written into that instance alone (not the application's) shows in them.
    function test_oneInstance_data() {
        return [
            { tag: "ButtonBackground", comp: buttonBackground, read: c => c.background.implicitHeight,
              expected: () => Impl.Units.mediumControlHeight },
            { tag: "ProgressBarContent", comp: progressBar, read: c => c.contentItem.implicitHeight,
              expected: () => Impl.Units.grooveHeight },
            { tag: "DialHandle", comp: dial, read: c => c.handle.grooveOffset,
              expected: () => 4 * Impl.Units.grooveHeight },
        ]
    }

    function test_oneInstance(data) {
        const control = createTemporaryObject(data.comp, testCase)
        verify(control)
        const before = data.read(control)
        compare(before, data.expected())
        Impl.Units.fontMetrics.font = Qt.font({ family: "DejaVu Sans", pixelSize: 40 })
        const after = data.read(control)
        const expected = data.expected()
        Impl.Units.fontMetrics.font = Qt.binding(() => Tessaro.Theme.defaultFont)
        verify(expected > before, "the written font grows the metric")
        compare(after, expected)
        compare(data.read(control), before)
    }

    // A font change reaches every font-derived member through the framework's defaultFont.
    function test_followsApplicationFont() {
        mediumHeightSpy.clear()
        grooveSpy.clear()
        compare(Impl.Units.mediumControlHeight, 25)
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pixelSize: 24 }))
        compare(Impl.Units.fontMetrics.font.pixelSize, 24)
        compare(Impl.Units.mediumControlHeight, 39)
        compare(Impl.Units.grooveHeight, 10)
        compare(Impl.Units.fontMetrics.fullWidthCharWidth, 25)
        compare(mediumHeightSpy.count, 1)
        compare(grooveSpy.count, 1)
        SolvaneTest.setApplicationFont(pinnedFont)
        compare(Impl.Units.mediumControlHeight, 25)
        compare(Impl.Units.fontMetrics.fullWidthCharWidth, 13)
        compare(mediumHeightSpy.count, 2)
    }

    function test_followsFrameworkSpacing() {
        compare(Impl.Units.verySmallSpacing, 2)
        verify(SolvaneTest.setFrameworkSpacings(7, 11))
        compare(Impl.Units.verySmallSpacing, 3)
        compare(Impl.Units.veryLargeSpacing, 16)
        compare(Impl.Units.smallControlHeight, 27)
        compare(Impl.Units.largeControlHeight, 35)
    }

    function test_symbolSize_data() {
        return [
            { tag: "16", size: 16, expected: 8 },
            { tag: "20", size: 20, expected: 12 },
            { tag: "24", size: 24, expected: 16 },
            { tag: "12", size: 12, expected: 8 },
            { tag: "6", size: 6, expected: 4 },
            { tag: "5", size: 5, expected: 0 },
            { tag: "0", size: 0, expected: 0 },
            { tag: "18.6 (fraction kept in the remainder)", size: 18.6, expected: 12 },
            { tag: "-7 (remainder has the sign of size)", size: -7, expected: -4 },
        ]
    }

    function test_symbolSize(data) {
        fuzzyCompare(Impl.Units.symbolSize(data.size), data.expected, 1e-9)
    }
}
