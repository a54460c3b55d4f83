import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Keyboard focus: two rings just outside the parent, one and two border widths out, drawn
// at 42 % and 28 % of the focus colour. The rings exist only while the loader is visible.
Loader {
    id: root

    // Corner radius of the decorated shape; the rings round correspondingly wider.
    property real baseRadius: 0

    active: visible
    anchors.fill: parent

    sourceComponent: Component {
        Impl.StandardRectangle {
            id: innerRing

            anchors {
                fill: parent
                margins: -innerRing.border.width
            }
            color: "transparent"
            radius: root.baseRadius > 0 ? root.baseRadius + innerRing.border.width : 0
            border.color: Qt.rgba(Tessaro.Theme.focusColor.r, Tessaro.Theme.focusColor.g, Tessaro.Theme.focusColor.b, 0.42)
            border.width: Impl.Units.mediumBorder / 2

            Impl.StandardRectangle {
                id: outerRing

                anchors {
                    fill: parent
                    margins: -outerRing.border.width
                }
                color: "transparent"
                radius: innerRing.radius > 0 ? innerRing.radius + outerRing.border.width : 0
                // The inner ring's theme: the same colours, and one attached theme for both.
                border.color: Qt.rgba(innerRing.Tessaro.Theme.focusColor.r, innerRing.Tessaro.Theme.focusColor.g,
                                      innerRing.Tessaro.Theme.focusColor.b, 0.28)
                border.width: innerRing.border.width
            }
        }
    }
}
