import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.PageIndicator {
    id: control

    padding: Tessaro.Units.mediumSpacing
    spacing: Tessaro.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // `index` comes from the repeater, `pressed` from the template, which sets it on the
    // dot under a press.
    delegate: Impl.StandardRectangle {
        // On Qt 6.4 an animator of no duration never writes its value, and one started out
        // of every window (a page turned in a closed pop-up) waits for a window, keeping the
        // animation clock ticking: the opacity is then set at once.
        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0 && !!control.Window.window
            OpacityAnimator {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            }
        }

        // Half a line high, taken down to an even number of pixels.
        implicitHeight: Impl.Units.inlineControlHeight / 2 - (Impl.Units.inlineControlHeight / 2) % 2
        implicitWidth: implicitHeight
        radius: height / 2
        color: Tessaro.Theme.textColor
        opacity: index === control.currentIndex ? 1 : pressed ? 0.67 : 0.33
    }

    contentItem: Row {
        spacing: control.spacing

        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}
