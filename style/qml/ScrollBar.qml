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
    // The separator's room, on the left in both orientations, while the background that holds
    // it shows (an always-on bar that is shown). Without the style's background (an
    // application's own in its place) there is no separator. A bar hidden with its view hides
    // the background too: the room then follows the rules by which both would show.
    leftPadding: horizontalPadding
                 + (background && (background.visible || !visible && size < 1 && policy === T.ScrollBar.AlwaysOn)
                    && background.hasOwnProperty("separator")
                    ? (horizontal ? background.separator.implicitHeight
                                  : background.separator.implicitWidth) : 0)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Impl.ScrollHandle {
        control: control
        policy: control.policy
        pressed: control.pressed
    }

    // Shown only while the bar is always on: a light line along the left edge of a vertical
    // bar, the top edge of a horizontal one, over the bar's whole length. At x 0 rather than
    // anchored, so that it keeps to the left edge in a mirrored layout too.
    background: Impl.StandardRectangle {
        property Item separator: Tessaro.Separator {
            // The bar's length (-1 out of a bar), followed through a declared member rather
            // than read by the size bindings: this binding rests once the bar's document is
            // gone, while a size binding would still follow the bar's size. A window destroyed
            // with a dialog open hides its popups and so resizes their views' bars after that.
            readonly property real length: !parent ? -1 : control.horizontal ? parent.width : parent.height

            weight: Tessaro.Separator.Weight.Light
            width: control.horizontal && length >= 0 ? length : implicitWidth
            height: control.horizontal || length < 0 ? implicitHeight : length
        }

        data: [separator]
        color: "transparent"
        visible: control.policy === T.ScrollBar.AlwaysOn
    }
}
