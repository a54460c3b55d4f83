import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

T.ScrollView {
    id: control

    // A scroll view with a surface of its own is a view; a bare one blends with its parent.
    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: !background || !background.visible

    // Room beside the content for a bar that is always on while it shows, on the side
    // where the bar stands; any other bar lies over the content. A replaced bar without a
    // background claims nothing. Nothing is claimed before the view knows its content size
    // (-1): until then the bars report a size that does not hold yet, and room taken then
    // would resize the view while it lays itself out.
    leftPadding: mirrored && contentHeight >= 0 && T.ScrollBar.vertical && T.ScrollBar.vertical.background
        && T.ScrollBar.vertical.background.visible
        ? T.ScrollBar.vertical.background.width : horizontalPadding
    rightPadding: !mirrored && contentHeight >= 0 && T.ScrollBar.vertical && T.ScrollBar.vertical.background
        && T.ScrollBar.vertical.background.visible
        ? T.ScrollBar.vertical.background.width : horizontalPadding
    bottomPadding: contentWidth >= 0 && T.ScrollBar.horizontal && T.ScrollBar.horizontal.background
        && T.ScrollBar.horizontal.background.visible
        ? T.ScrollBar.horizontal.background.height : verticalPadding

    // After the paddings that they read.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Beside the scrolled content, not inside it: the wheel also scrolls over the bars.
    data: Tessaro.WheelHandler {
        target: control.contentItem
    }

    // The two thumbs show and fade together: either bar's activity is the other's. An
    // application that removes one bar leaves the other its own activity.
    T.ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.T.ScrollBar.horizontal ? control.T.ScrollBar.horizontal.active : false
    }
    T.ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.T.ScrollBar.vertical ? control.T.ScrollBar.vertical.active : false
    }
}
