import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Page {
    id: control

    // Two arguments per Math.max: with more it is not compiled.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     contentWidth + leftPadding + rightPadding),
                            Math.max(implicitHeaderWidth, implicitFooterWidth))
    // A bar of no height takes no room, not even the spacing.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    background: Impl.StandardRectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
