pragma Singleton

import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Separator colours. Each function answers for the colour set in force on the item whose
// binding calls it (callerTheme()), so a separator drawn inside a button is stronger than
// one drawn in a view, and one drawn in a selection takes the focus colour.
Impl.ThemeHelper {
    // Dark backgrounds move half as far toward the foreground.
    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light)
            return Tessaro.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        return Tessaro.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }

    function separatorColor(): color {
        const theme = callerTheme()
        switch (theme.colorSet) {
        case Tessaro.Theme.Button:
            return separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
        case Tessaro.Theme.Selection:
            return theme.focusColor
        default:
            return separatorColorHelper(theme.backgroundColor, theme.textColor, 0.2)
        }
    }

    function buttonSeparatorColor(): color {
        const theme = callerTheme()
        return separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
    }
}
