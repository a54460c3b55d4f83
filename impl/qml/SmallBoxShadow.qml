import QtQuick
import org.quarn.solvane.impl as Impl

// A copy of the parent's shape one pixel lower, behind it: below an opaque parent only its
// bottom row shows, a cheap drop shadow. Its user sets the radius, and as needed opacity
// and visible; it reads nothing else.
Impl.StandardRectangle {
    id: root

    anchors {
        top: parent.top
        topMargin: 1
        left: parent.left
        right: parent.right
    }
    height: parent.height
    z: -1
    // Black at alpha 0.1 (26 of 255), written as its number: a call to Qt.rgba costs each
    // shadow about a third more.
    color: "#1a000000"
}
