import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Page {
    id: control

    // The bars themselves are read too: the template announces a bar set or removed while
    // the page runs only as headerChanged and footerChanged, not as a change of the
    // implicit header and footer sizes. Two arguments per Math.max: with more it is not
    // compiled.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     contentWidth + leftPadding + rightPadding),
                            Math.max(header ? implicitHeaderWidth : 0, footer ? implicitFooterWidth : 0))
    // A bar of no height takes no room, not even the spacing.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (!!header && implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (!!footer && implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    background: Impl.StandardRectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
