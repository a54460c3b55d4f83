pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    handle: Tessaro.Separator {
        id: handle

        // The thin line can be grabbed beside it; once hovered, the reach widens so the
        // pointer does not fall off the handle while it starts a drag.
        containmentMask: Item {
            readonly property int handleMargin: handle.T.SplitHandle.hovered ? 12 : 6

            x: control.orientation === Qt.Vertical ? 0 : -handleMargin
            y: control.orientation === Qt.Horizontal ? 0 : -handleMargin
            width: handle.width + (control.orientation === Qt.Vertical ? 0 : 2 * handleMargin)
            height: handle.height + (control.orientation === Qt.Horizontal ? 0 : 2 * handleMargin)
        }
    }
}
