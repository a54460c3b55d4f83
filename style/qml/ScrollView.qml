import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

T.ScrollView {
    id: control

    // A scroll view with a surface of its own is a view; a bare one blends with its parent.
    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: !background || !background.visible

    // Room beside the content for a bar that is always on, on the side where the bar
    // stands; any other bar lies over the content. Known from the policy and the bar's
    // width alone, shown or not: the room sizes the content and the other bar, whose size
    // decides whether a bar shows, so room that followed a bar's showing would feed back
    // into itself (with both bars always on, each bar's room decides whether the other
    // shows). A replaced bar without a background claims nothing.
    // The policy is asked before the background: a bar that is not always on, the usual
    // case, then costs no further read.
    leftPadding: mirrored && T.ScrollBar.vertical && T.ScrollBar.vertical.policy === T.ScrollBar.AlwaysOn
        && T.ScrollBar.vertical.background
        ? T.ScrollBar.vertical.width : horizontalPadding
    rightPadding: !mirrored && T.ScrollBar.vertical && T.ScrollBar.vertical.policy === T.ScrollBar.AlwaysOn
        && T.ScrollBar.vertical.background
        ? T.ScrollBar.vertical.width : horizontalPadding
    bottomPadding: T.ScrollBar.horizontal && T.ScrollBar.horizontal.policy === T.ScrollBar.AlwaysOn
        && T.ScrollBar.horizontal.background
        ? T.ScrollBar.horizontal.height : verticalPadding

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
