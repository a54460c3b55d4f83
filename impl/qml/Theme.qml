pragma Singleton

import QtQuick
// Loads the framework, whose theme and colour helpers the native side looks up by name.
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Separator colours, answered for the colour set in force on the item whose binding calls
// them (see ThemeHelper), so a separator drawn inside a button is stronger than one drawn
// in a view, and one drawn in a selection takes the focus colour.
Impl.ThemeHelper {}
