pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabBar {
    id: control

    readonly property bool __isHeader: control.position === T.TabBar.Header
    readonly property bool __isFooter: control.position === T.TabBar.Footer

    Tessaro.Theme.colorSet: Tessaro.Theme.Header
    Tessaro.Theme.inherit: !__isHeader

    // Neighbouring tabs overlap by one pixel, so their separator lines coincide.
    spacing: -1
    // No padding but the separator's room, on its side, and only with a background that has one.
    topPadding: __isFooter && background && background.hasOwnProperty("separator")
                ? background.separator.height + verticalPadding : verticalPadding
    bottomPadding: __isHeader && background && background.hasOwnProperty("separator")
                   ? background.separator.height + verticalPadding : verticalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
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

    background: Impl.BarBackground {
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing + separator.height
        position: control.position
    }
}
