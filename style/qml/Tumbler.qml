pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T

T.Tumbler {
    id: control

    // A content item of no size still leaves a usable column. Reading the slot builds the
    // content item (the application's, where it gives one) now rather than when the control is
    // complete, so both implicit sizes are computed once, against the content's own size.
    implicitWidth: {
        var w = Math.max(implicitBackgroundWidth + leftInset + rightInset,
                           (contentItem ? implicitContentWidth : 0) + leftPadding + rightPadding)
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

        // The slot height of the default tumbler (200 / 5). The tumbler sets every item's
        // height, but the first item's only once that item is complete, and a vertically
        // centred text lays itself out again when its height changes; starting at the usual
        // slot height spares that second layout.
        height: 40
        text: modelData
        color: control.visualFocus ? control.palette.highlight : control.palette.text
        font: control.font
        // Fades with the distance from the current item, to nothing half a column away.
        opacity: 1 - Math.abs(T.Tumbler.displacement) / (control.visibleItemCount / 2)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The model's items along a vertical line through the middle, half a slot beyond each end
    // of the visible slots, so the items at both ends enter and leave the view half shown. The
    // control sizes its content item to its available area, which the path reads.
    contentItem: TumblerView {
        property real delegateHeight: control.availableHeight / control.visibleItemCount

        implicitWidth: 60
        implicitHeight: 200
        model: control.model
        delegate: control.delegate
        path: Path {
            startX: control.availableWidth / 2
            startY: -control.availableHeight / control.visibleItemCount / 2

            // Straight down from the start: one binding fewer than an absolute x.
            PathLine {
                relativeX: 0
                y: control.availableHeight + control.availableHeight / control.visibleItemCount / 2
            }
        }
    }
}
