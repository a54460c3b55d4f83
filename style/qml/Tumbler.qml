pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.Tumbler {
    id: control

    // A content item of no size still leaves a usable column.
    implicitWidth: {
        var w = Math.max(implicitBackgroundWidth + leftInset + rightInset,
                           implicitContentWidth + leftPadding + rightPadding)
        return w > 0 ? w : 60
    }
    implicitHeight: {
        var h = Math.max(implicitBackgroundHeight + topInset + bottomInset,
                           implicitContentHeight + topPadding + bottomPadding)
        return h > 0 ? h : 200
    }

    delegate: Text {
        required property int index
        required property string modelData

        text: modelData
        color: control.visualFocus ? control.palette.highlight : control.palette.text
        font: control.font
        // Fades with the distance from the current item, to nothing half a column away.
        opacity: 1 - Math.abs(T.Tumbler.displacement) / (control.visibleItemCount / 2)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The tumbler view with the style's path, showing the tumbler's model through its
    // delegate (see Impl.TumblerContent).
    contentItem: Impl.TumblerContent {}
}
