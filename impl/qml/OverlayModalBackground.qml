import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The translucent sheet behind a pop-up that blocks the rest of the window. The pop-up
// drives its opacity; every change fades linearly: in over the long duration, out over
// the short one, the shortest exit of the style's pop-ups. Qt removes the sheet when the
// pop-up's exit ends, so a longer fade would be cut off half way; and the fade runs on
// the same clock as the pop-up's exit, not in the scene graph, to be done by then.
Impl.StandardRectangle {
    // Black at alpha 0.4, written as its number (0x66 is exactly 0.4 of full alpha): a call to
    // Qt.rgba costs the sheet more.
    color: "#66000000"

    Behavior on opacity {
        id: fade
        NumberAnimation {
            duration: Impl.Units.duration(fade.targetValue > 0 ? Tessaro.Units.longDuration : Tessaro.Units.shortDuration)
        }
    }
}
