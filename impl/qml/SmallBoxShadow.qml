import QtQuick
import org.quarn.solvane.impl as Impl

// A copy of the parent's shape one pixel lower, behind it: below an opaque parent only
// its bottom row shows, a cheap drop shadow.
Impl.StandardRectangle {
    id: root

    // Top one pixel below the parent's, left and right on the parent's, as high as the
    // parent: one fill binding instead of three anchor lines and a height binding.
    anchors {
        fill: parent
        topMargin: 1
        bottomMargin: -1
    }
    z: -1
    // Black at alpha 0.1 (26 of 255): a literal, as a call to Qt.rgba costs more than the
    // rest of the shadow.
    color: "#1a000000"
}
