import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Frame {
    id: control

    // One border width more than a pane, so the content keeps the pane's distance from the line.
    padding: Impl.Units.veryLargeSpacing + Impl.Units.smallBorder

    // Whole pixels: the border would otherwise fall between two.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(contentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding)

    background: Impl.StandardRectangle {
        color: Tessaro.Theme.backgroundColor
        radius: Impl.Units.smallRadius
        border.color: Impl.Theme.separatorColor()
        border.width: Impl.Units.smallBorder
    }
}
