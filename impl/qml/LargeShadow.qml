import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Soft drop shadow around the parent's rounded outline, for pop-ups. The shadow item exists
// only while the loader is visible, so a closed pop-up pays nothing for it.
Loader {
    id: root

    // Corner radius of the outline that casts the shadow.
    property real radius: Impl.Units.smallRadius

    anchors.fill: parent
    z: -1
    active: visible

    // The fade belongs to the loader itself: the loader's opacity already applies to the
    // shadow, so animating a copy of it on the shadow as well would fade it twice.
    Behavior on opacity {
        OpacityAnimator {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    sourceComponent: Tessaro.ShadowedRectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        shadow.size: 15
        shadow.yOffset: 3
    }
}
