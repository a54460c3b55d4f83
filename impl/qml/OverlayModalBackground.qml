import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The translucent sheet behind a pop-up that blocks the rest of the window. The pop-up
// drives its opacity; every change fades linearly: in over the long duration, out over its
// pop-up's exit. Qt removes the sheet when that exit ends, so a longer fade would be cut off
// at part strength and a shorter one would leave the pop-up alone on an undimmed window;
// the fade runs on the same clock as the exit, not in the scene graph, to end with it.
Impl.StandardRectangle {
    id: root

    // How long the pop-up that shows the sheet takes to leave; the style's pop-ups that
    // leave over another duration than the short one hand theirs over.
    property int exitDuration: Tessaro.Units.shortDuration

    // Black at alpha 0.4, written as its number (0x66 is exactly 0.4 of full alpha): a call to
    // Qt.rgba costs the sheet more.
    color: "#66000000"

    Behavior on opacity {
        id: fade
        NumberAnimation {
            duration: Impl.Units.duration(fade.targetValue > 0 ? Tessaro.Units.longDuration : root.exitDuration)
        }
    }
}
