import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The translucent sheet behind a pop-up that blocks the rest of the window. The pop-up
// drives its opacity; every change fades linearly.
Impl.StandardRectangle {
    color: Qt.rgba(0, 0, 0, 0.4)

    Behavior on opacity {
        OpacityAnimator {
            duration: Tessaro.Units.longDuration
        }
    }
}
