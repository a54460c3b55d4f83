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
    // The line's width for an always-on bar, from the policy and the line's own thickness
    // alone, shown or not: in a scroll view the room that this width reserves sizes the view's
    // content and so the bars' sizes and showing, which would feed back into it. A background
    // that an application's own replaced has no parent and no line.
    readonly property int thickness: control.policy === T.ScrollBar.AlwaysOn && !!parent
        ? (control.horizontal ? separator.implicitHeight : separator.implicitWidth) : 0

    color: "transparent"
    visible: control.policy === T.ScrollBar.AlwaysOn

    Tessaro.Separator {
        id: separator
        weight: Tessaro.Separator.Weight.Light
        width: root.control.horizontal ? root.width : implicitWidth
        height: root.control.horizontal ? implicitHeight : root.height
    }
}
