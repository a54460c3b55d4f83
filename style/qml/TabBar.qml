pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabBar {
    id: control

    readonly property bool __isHeader: control.position === T.TabBar.Header
    readonly property bool __isFooter: control.position === T.TabBar.Footer

    Tessaro.Theme.colorSet: 6 // Header, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: !__isHeader

    // Neighbouring tabs overlap by one pixel, so their separator lines coincide.
    spacing: -1
    // No padding but the separator's room, on its side, and only with a background that has one.
    topPadding: __isFooter && background && background.hasOwnProperty("separator")
                ? Object(background).separator.height + verticalPadding : verticalPadding
    bottomPadding: __isHeader && background && background.hasOwnProperty("separator")
                   ? Object(background).separator.height + verticalPadding : verticalPadding

    // A spacing that is not a finite number makes the content width infinite or not a
    // number (which never equals itself): each new bar width would announce a new content
    // width while this binding runs (a binding loop). The content then counts for nothing,
    // and is not read.
    implicitWidth: !isFinite(spacing) || !isFinite(contentWidth) ? implicitBackgroundWidth + leftInset + rightInset
                                  : Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                             contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        snapMode: ListView.SnapToItem
    }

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
