import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabButton {
    id: control

    readonly property bool __inTabBar: !!T.TabBar.tabBar
    // A background that an application supplies keeps the inset rule working only if it
    // offers the two separator lines, known by name.
    readonly property bool __hasLeftSeparator: !!background && background.hasOwnProperty("leftSeparatorLine")
    readonly property bool __hasRightSeparator: !!background && background.hasOwnProperty("rightSeparatorLine")
    readonly property bool __inHeader: T.TabBar.position === T.TabBar.Header
    readonly property bool __inFooter: T.TabBar.position === T.TabBar.Footer

    // Unchecked tabs take the bar's colours; the checked one stands out in the
    // button colours.
    Tessaro.Theme.colorSet: __inTabBar && !checked ? T.TabBar.tabBar.Tessaro.Theme.colorSet
                                                   : Tessaro.Theme.Button
    Tessaro.Theme.inherit: !(background && background.visible)

    padding: Tessaro.Units.mediumSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.largeSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    // Each separator line occupies a one-pixel inset, so the checked fill stops short of
    // it. Mirrored, the line that ends up on a side decides that side's inset. A line that
    // is missing or hidden reserves nothing. The lines are read by name (`Object()` keeps
    // the item as it is), as any background may offer them.
    leftInset: mirrored
               ? (__hasRightSeparator && !!Object(background).rightSeparatorLine && Object(background).rightSeparatorLine.visible
                  ? Object(background).rightSeparatorLine.width : 0)
               : (__hasLeftSeparator && !!Object(background).leftSeparatorLine && Object(background).leftSeparatorLine.visible
                  ? Object(background).leftSeparatorLine.width : 0)
    rightInset: mirrored
                ? (__hasLeftSeparator && !!Object(background).leftSeparatorLine && Object(background).leftSeparatorLine.visible
                   ? Object(background).leftSeparatorLine.width : 0)
                : (__hasRightSeparator && !!Object(background).rightSeparatorLine && Object(background).rightSeparatorLine.visible
                   ? Object(background).rightSeparatorLine.width : 0)

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: Impl.IconLabelContent {
        control: control
    }

    background: Impl.TabButtonBackground {
        control: control
    }
}
