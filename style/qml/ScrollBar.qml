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
    leftPadding: horizontalPadding + (separator ? separator.thickness : 0)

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

    background: Impl.StandardRectangle {
        id: separatorBackground
        color: "transparent"
        visible: control.policy === T.ScrollBar.AlwaysOn

        // A light line along the left edge of a vertical bar, the top edge of a
        // horizontal one, over the bar's whole length. At x 0 rather than anchored, so
        // that it keeps to the left edge in a mirrored layout too.
        Tessaro.Separator {
            id: separator

            // The line's width for an always-on bar, from the policy and the line's own
            // thickness alone, shown or not: in a scroll view the room that this width
            // reserves sizes the view's content and so the bars' sizes and showing, which
            // would feed back into it. A background that an application's own replaced
            // has no parent and no line.
            readonly property int thickness: control.policy === T.ScrollBar.AlwaysOn && !!separatorBackground.parent
                ? (control.horizontal ? implicitHeight : implicitWidth) : 0

            weight: Tessaro.Separator.Weight.Light
            width: control.horizontal ? separatorBackground.width : implicitWidth
            height: control.horizontal ? implicitHeight : separatorBackground.height
        }
    }
}
