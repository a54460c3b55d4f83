import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.VerticalHeaderView {
    id: control

    implicitWidth: contentWidth
    implicitHeight: syncView ? syncView.height : 0

    // Fixed greys: the header cells follow no colour set or scheme.
    delegate: Impl.StandardRectangle {
        id: cell

        // The delegate's model data, declared: on Qt 6.4 a cell that only looks the name up
        // in its context finds nothing once the view hands its data to declared members.
        required property var model
        readonly property real cellPadding: 8

        implicitWidth: Math.max(control.width, text.implicitWidth + 2 * cellPadding)
        implicitHeight: text.implicitHeight + 2 * cellPadding
        color: "#f6f6f6"
        border.width: Impl.Units.smallBorder
        border.color: "#e4e4e4"

        Text {
            id: text
            // The entry of a script array's element, the model's role, or the element itself
            // without a role; a missing role or entry shows nothing.
            text: (control.textRole
                   ? (Array.isArray(control.model) ? cell.model.modelData[control.textRole]
                                                   : cell.model[control.textRole])
                   : cell.model.modelData) ?? ""
            width: cell.width
            height: cell.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#ff26282a"
        }
    }
}
