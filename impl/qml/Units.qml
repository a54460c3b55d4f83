pragma Singleton

import QtQuick
import org.quarn.tessaro as Tessaro

// The style's metrics. Everything but the border widths follows the default font and the
// framework's units, so a new application font or spacing resizes every control.
QtObject {
    id: units

    readonly property int smallBorder: 1
    readonly property int mediumBorder: 2 * smallBorder
    readonly property int largeBorder: 4 * smallBorder

    readonly property int smallRadius: Tessaro.Units.cornerRadius
    readonly property int largeRadius: 2 * smallRadius

    readonly property int focusUnderlineThickness: smallBorder
    readonly property int highlightLineThickness: smallRadius

    // Even, so that a groove centred on a handle sits on whole pixels.
    readonly property int grooveHeight: {
        var h = Math.floor(fontMetrics.height / 3)
        return h + h % 2
    }
    readonly property int thickGrooveHeight: {
        var h = Math.floor(fontMetrics.height / 1.5)
        return h + h % 2
    }

    readonly property int inlineControlHeight: fontMetrics.height
    readonly property int smallControlHeight: fontMetrics.height + 2 * Tessaro.Units.smallSpacing
    readonly property int mediumControlHeight: fontMetrics.height + 2 * Tessaro.Units.mediumSpacing
    readonly property int largeControlHeight: fontMetrics.height + 2 * Tessaro.Units.largeSpacing

    // Fonts whose lines are tall for their glyph width (CJK fallbacks, for instance) need
    // wider side paddings to look balanced.
    readonly property real horizontalPaddingRatio: {
        var width = fontMetrics.fullWidthCharWidth
        return Math.max(1, fontMetrics.height / (width === 0 ? fontMetrics.height : width))
    }
    readonly property int verySmallHorizontalPadding: Math.round(horizontalPaddingRatio * verySmallSpacing)
    readonly property int smallHorizontalPadding: Math.round(horizontalPaddingRatio * Tessaro.Units.smallSpacing)
    readonly property int mediumHorizontalPadding: Math.round(horizontalPaddingRatio * Tessaro.Units.mediumSpacing)
    readonly property int largeHorizontalPadding: Math.round(horizontalPaddingRatio * Tessaro.Units.largeSpacing)

    readonly property int verySmallSpacing: Tessaro.Units.smallSpacing * 0.5
    readonly property int veryLargeSpacing: Tessaro.Units.largeSpacing * 1.5

    readonly property FontMetrics fontMetrics: FontMetrics {
        id: fontMetrics

        // Width of U+FF3F FULLWIDTH LOW LINE. Measured by text metrics, which notify when
        // the font changes; a method call on the font metrics would not re-run.
        readonly property real fullWidthCharWidth: fullWidthChar.tightBoundingRect.width
        readonly property TextMetrics __fullWidthChar: TextMetrics {
            id: fullWidthChar
            font: fontMetrics.font
            text: "\uFF3F"
        }

        font: Tessaro.Theme.defaultFont
    }

    // The application's hover hint, read here once: a control's binding cannot compile a
    // read of the style hints, but compiles this one, and follows the hint's changes.
    readonly property bool useHoverEffects: Application.styleHints.useHoverEffects

    // Stacking orders: tool tips, pop-up bars and cursor handles over their window's
    // content; scroll bars and indicators over their view's content.
    readonly property int overlayZ: 999
    readonly property int scrollBarZ: 9999

    // Speed (pixels per second) of the smoothed handle and fill movements.
    readonly property int smoothedVelocity: 800

    // The check-mark size for an indicator of the given side (usually its smaller side).
    function symbolSize(size: real): real {
        var whole = size - size % 6
        return whole - whole / 3
    }

    // Milliseconds for an animation: truncated toward zero; not-a-number and infinite
    // values give 0, and values beyond the int range saturate instead of wrapping round
    // into a negative duration, which an animation would refuse.
    function duration(ms: real): int {
        if (!(ms > 0) || ms === Infinity)
            return 0
        return ms >= 2147483647 ? 2147483647 : Math.floor(ms)
    }
}
