import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The translucent sheet behind a pop-up that dims the rest of the window. The pop-up
// drives its opacity; it fades as the modal sheet does (see OverlayModalBackground): in
// over the long duration, out over its pop-up's exit, reaching 0 as Qt removes it.
Impl.StandardRectangle {
    id: root

    // How long the pop-up that shows the sheet takes to leave; the style's pop-ups that
    // leave over another duration than the short one hand theirs over.
    property int exitDuration: Tessaro.Units.shortDuration

    // Black at alpha 0.2, written as its number (0x33 is exactly 0.2 of full alpha): a call to
    // Qt.rgba costs the sheet more.
    color: "#33000000"

    Behavior on opacity {
        id: fade
        NumberAnimation {
            duration: Impl.Units.duration(fade.targetValue > 0 ? Tessaro.Units.longDuration : root.exitDuration)
        }
    }
}
