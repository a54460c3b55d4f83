import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Pane {
    id: control

    padding: Impl.Units.veryLargeSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The colour set in force around the pane, through the rectangle's own theme.
    background: Impl.StandardRectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
