pragma Singleton

import QtQuick
// Loads the framework, whose theme and colour helpers the native side looks up by name.
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Separator colours. Each function answers for the colour set in force on the item whose
// binding calls it (callerTheme()), so a separator drawn inside a button is stronger than
// one drawn in a view, and one drawn in a selection takes the focus colour.
Impl.ThemeHelper {
    // Dark backgrounds move half as far toward the foreground.
    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        return mixSeparatorColor(bg, fg, baseRatio)
    }

    // By the caller's colour set: buttonSeparatorRatio for Button, separatorRatio for the others,
    // and the focus colour for Selection. Worked out natively: controls call this on
    // creation, and the same steps in script cost more than the rest of a background.
    function separatorColor(): color {
        return callerSeparatorColor()
    }

    // buttonSeparatorRatio, whatever the caller's colour set.
    function buttonSeparatorColor(): color {
        return callerButtonSeparatorColor()
    }
}
