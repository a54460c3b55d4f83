import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabButton {
    id: control

    readonly property bool __inTabBar: !!T.TabBar.tabBar
    // The style's own background while it is shown, read from the slot once for the
    // bindings below (its members are read through a cast, as the type can be derived from).
    readonly property Impl.TabButtonBackground __ownBackground:
        background && background.visible ? background as Impl.TabButtonBackground : null
    // A background that an application supplies keeps the inset rule working only if
    // it offers the two separator lines: the style's own background is read as such while
    // it is shown, any other one by name.
    readonly property bool __hasLeftSeparator: !!background
        && (!!__ownBackground || __backgroundOffers("leftSeparatorLine"))
    readonly property bool __hasRightSeparator: !!background
        && (!!__ownBackground || __backgroundOffers("rightSeparatorLine"))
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
    // it. Mirrored, the line that ends up on a side decides that side's inset.
    leftInset: __ownBackground
               ? (mirrored ? ((__ownBackground as Impl.TabButtonBackground).rightSeparatorLine.visible
                              ? (__ownBackground as Impl.TabButtonBackground).rightSeparatorLine.width : 0)
                           : ((__ownBackground as Impl.TabButtonBackground).leftSeparatorLine.visible
                              ? (__ownBackground as Impl.TabButtonBackground).leftSeparatorLine.width : 0))
               : !!background ? __foreignInset(mirrored ? "rightSeparatorLine" : "leftSeparatorLine") : 0
    rightInset: __ownBackground
                ? (mirrored ? ((__ownBackground as Impl.TabButtonBackground).leftSeparatorLine.visible
                               ? (__ownBackground as Impl.TabButtonBackground).leftSeparatorLine.width : 0)
                            : ((__ownBackground as Impl.TabButtonBackground).rightSeparatorLine.visible
                               ? (__ownBackground as Impl.TabButtonBackground).rightSeparatorLine.width : 0))
                : !!background ? __foreignInset(mirrored ? "leftSeparatorLine" : "rightSeparatorLine") : 0

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // The members of an application's background are only known by name.
    function __backgroundOffers(name: string): bool {
        return background[name] !== undefined
    }
    function __foreignInset(name: string): real {
        if (!background || background[name] === undefined || !background[name])
            return 0
        return background[name].visible ? background[name].width : 0
    }

    contentItem: Impl.IconLabelContent {
        control: control
    }

    background: Impl.TabButtonBackground {
        control: control
    }
}
