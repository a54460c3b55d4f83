pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolBar {
    id: control

    readonly property bool __isHeader: control.position === T.ToolBar.Header
    readonly property bool __isFooter: control.position === T.ToolBar.Footer

    Tessaro.Theme.colorSet: __isHeader ? Tessaro.Theme.Header : Tessaro.Theme.Window
    Tessaro.Theme.inherit: false

    spacing: Tessaro.Units.smallSpacing
    padding: Tessaro.Units.smallSpacing
    // The separator's room, on its side only, and only with a background that has one.
    topPadding: __isFooter && background && background.hasOwnProperty("separator")
                ? Object(background).separator.height + verticalPadding : verticalPadding
    bottomPadding: __isHeader && background && background.hasOwnProperty("separator")
                   ? Object(background).separator.height + verticalPadding : verticalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    background: Impl.StandardRectangle {
        // The line along the edge that faces the content: under a header, above a footer.
        property Item separator: Tessaro.Separator {
            parent: control.background
            visible: control.__isHeader || control.__isFooter
            // A background taken from the bar leaves the line without a parent.
            width: parent ? parent.width : 0
            y: control.__isFooter || !parent ? 0 : parent.height - height
        }

        // In a hidden bar the line is hidden with it, and counts by where the bar stands.
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing
                        + (separator.visible || !control.visible && (control.__isHeader || control.__isFooter)
                           ? separator.height : 0)
        color: Tessaro.Theme.backgroundColor
    }
}
