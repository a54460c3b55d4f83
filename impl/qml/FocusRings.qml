import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The two keyboard focus rings a FocusRect loads: just outside its parent, one and two
// border widths out.
Impl.StandardRectangle {
    id: innerRing

    // The frame holding the rings; none while the rings are being taken down.
    readonly property Impl.FocusRect frame: parent as Impl.FocusRect
    // The ring's own border width (read once here: a pen's members are not typed).
    readonly property real ringWidth: Impl.Units.mediumBorder / 2

    anchors {
        fill: parent
        margins: -innerRing.ringWidth
    }
    color: "transparent"
    radius: !!innerRing.frame && innerRing.frame.baseRadius > 0 ? innerRing.frame.baseRadius + innerRing.ringWidth : 0
    border.color: Qt.rgba(Tessaro.Theme.focusColor.r, Tessaro.Theme.focusColor.g, Tessaro.Theme.focusColor.b, 0.42)
    border.width: innerRing.ringWidth

    Impl.StandardRectangle {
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
