import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ScrollBar {
    id: control

    // Above the view's content, also content created after the bar.
    z: Impl.Units.scrollBarZ

    visible: size < 1 && policy !== T.ScrollBar.AlwaysOff
    // A finger scrolls the view itself: the bar then only indicates, thin.
    interactive: !Tessaro.Settings.hasTransientTouchInput

    // The thumb keeps at least about as long as the bar is thick.
    minimumSize: horizontal ? height / width : width / height

    padding: interactive ? Tessaro.Units.mediumSpacing : Impl.Units.verySmallSpacing
    // The always-on separator's room, on the left in both orientations. Without the
    // style's background (an application's own in its place) there is no separator.
    leftPadding: horizontalPadding + (!!(background as Impl.ScrollBarBackground)
                                      ? (background as Impl.ScrollBarBackground).thickness : 0)

    // After the paddings that they read.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Impl.ScrollHandle {
        control: control
        policy: control.policy
        pressed: control.pressed
    }

    background: Impl.ScrollBarBackground {
        control: control
    }
}
