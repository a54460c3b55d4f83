import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the scroll bar: shown only while the bar is always on, a light line along
// the left edge of a vertical bar, the top edge of a horizontal one, over the bar's whole
// length. At x 0 rather than anchored, so that it keeps to the left edge in a mirrored
// layout too.
Impl.StandardRectangle {
    id: root

    property T.ScrollBar control
    // The line's width; nothing while the background does not show.
    readonly property int thickness: visible ? Math.min(separator.width, separator.height) : 0

    color: "transparent"
    visible: control.policy === T.ScrollBar.AlwaysOn

    Tessaro.Separator {
        id: separator
        weight: Tessaro.Separator.Weight.Light
        width: root.control.horizontal ? root.width : implicitWidth
        height: root.control.horizontal ? implicitHeight : root.height
    }
}
