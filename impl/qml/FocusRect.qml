import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Keyboard focus: two rings just outside the parent, one and two border widths out. The
// rings exist only while the loader is visible.
Loader {
    id: root

    // Corner radius of the decorated shape; the rings round correspondingly wider.
    property real baseRadius: 0

    active: visible
    // Fills its parent from the first load on: most rings are never shown, and an anchor
    // binding on each of them cost about a fifth of a hidden ring.
    onLoaded: anchors.fill = parent

    sourceComponent: Impl.StandardRectangle {
        id: innerRing

        // The ring's own border width (read once here: a pen's members are not typed).
        readonly property real ringWidth: Impl.Units.mediumBorder / 2

        anchors {
            fill: parent
            margins: -innerRing.ringWidth
        }
        color: "transparent"
        radius: root.baseRadius > 0 ? root.baseRadius + innerRing.ringWidth : 0
        border.color: Qt.rgba(Tessaro.Theme.focusColor.r, Tessaro.Theme.focusColor.g, Tessaro.Theme.focusColor.b, 0.42)
        border.width: innerRing.ringWidth

        Impl.StandardRectangle {
            id: outerRing

            anchors {
                fill: parent
                margins: -innerRing.ringWidth
            }
            color: "transparent"
            radius: innerRing.radius > 0 ? innerRing.radius + innerRing.ringWidth : 0
            border.color: Qt.rgba(Tessaro.Theme.focusColor.r, Tessaro.Theme.focusColor.g, Tessaro.Theme.focusColor.b, 0.28)
            border.width: innerRing.ringWidth
        }
    }
}
