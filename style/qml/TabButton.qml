import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabButton {
    id: control

    readonly property bool __inTabBar: !!T.TabBar.tabBar
    // A background that an application supplies keeps the inset rule working only if
    // it offers the two separator lines. The style's own background is read through its
    // id while it is shown (a replaced one is hidden), any other one by name.
    readonly property bool __hasLeftSeparator: !!background
        && (!!tabBackground && tabBackground.visible || __backgroundOffers("leftSeparatorLine"))
    readonly property bool __hasRightSeparator: !!background
        && (!!tabBackground && tabBackground.visible || __backgroundOffers("rightSeparatorLine"))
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
    leftInset: !!tabBackground && tabBackground.visible
               ? (mirrored ? (tabBackground.rightSeparatorLine.visible ? tabBackground.rightSeparatorLine.width : 0)
                           : (tabBackground.leftSeparatorLine.visible ? tabBackground.leftSeparatorLine.width : 0))
               : __foreignInset(mirrored ? "rightSeparatorLine" : "leftSeparatorLine")
    rightInset: !!tabBackground && tabBackground.visible
                ? (mirrored ? (tabBackground.leftSeparatorLine.visible ? tabBackground.leftSeparatorLine.width : 0)
                            : (tabBackground.rightSeparatorLine.visible ? tabBackground.rightSeparatorLine.width : 0))
                : __foreignInset(mirrored ? "leftSeparatorLine" : "rightSeparatorLine")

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

    background: Impl.StandardRectangle {
        id: tabBackground

        property Rectangle leftSeparatorLine: Impl.StandardRectangle {
            id: leftLine
            parent: tabBackground
            // The line towards the previous tab, in the inset strip that the line reserves:
            // at the tab button's own left edge, or its right edge when mirrored. Placed by
            // coordinates, so inherited layout mirroring cannot move it a second time.
            x: control.mirrored ? tabBackground.width + control.rightInset - width
                                : -control.leftInset
            y: (tabBackground.height - height) / 2
            width: 1
            // Only a change toward the checked look is animated: an unchecked tab hides
            // its lines at once, so shrinking them would run unseen.
            Behavior on height {
                enabled: control.checked
                NumberAnimation {
                    duration: Tessaro.Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
            height: control.checked ? tabBackground.height
                                    : Math.min(tabBackground.height, Tessaro.Units.gridUnit)
            visible: control.T.TabBar.index !== 0 && control.checked
            // The button set's separator colour, also the thick highlight line's hover colour.
            // Read from that line's theme: the line is in the button set too and is shown
            // whenever a separator line can be, with the same parent, so its colours are
            // this line's.
            color: Impl.Theme.separatorColorHelper(thickHighlightLine.Tessaro.Theme.backgroundColor,
                                                   thickHighlightLine.Tessaro.Theme.textColor,
                                                   Impl.Theme.buttonSeparatorRatio)
        }

        property Rectangle rightSeparatorLine: Impl.StandardRectangle {
            parent: tabBackground
            // The line towards the next tab: at the right edge, or the left one when mirrored.
            x: control.mirrored ? -control.leftInset
                                : tabBackground.width + control.rightInset - width
            y: (tabBackground.height - height) / 2
            width: 1
            // Follows the left line's growth even while that one is hidden.
            height: leftLine.height
            visible: control.__inTabBar
                     && control.T.TabBar.index !== control.T.TabBar.tabBar.count - 1
                     && control.checked
            color: leftLine.color
        }

        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing
        implicitWidth: implicitHeight
        color: control.checked ? Tessaro.Theme.backgroundColor : "transparent"

        // Along the bar's outer edge: shows hover, press, the checked tab and keyboard
        // focus.
        Impl.StandardRectangle {
            id: thickHighlightLine
            // Across the whole tab button, insets included.
            x: -control.leftInset
            width: tabBackground.width + control.leftInset + control.rightInset
            height: Impl.Units.highlightLineThickness
            y: control.__inHeader ? 0 : tabBackground.height - height
            Tessaro.Theme.colorSet: Tessaro.Theme.Button
            Tessaro.Theme.inherit: false
            opacity: control.visualFocus || control.checked || control.hovered || control.down ? 1 : 0
            Behavior on opacity {
                OpacityAnimator {
                    duration: Tessaro.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
            color: control.visualFocus ? Tessaro.Theme.alternateBackgroundColor
                 : control.checked || control.down ? Tessaro.Theme.focusColor
                 : leftLine.color
            Behavior on color {
                ColorAnimation {
                    duration: Tessaro.Units.longDuration
                    easing.type: Easing.InOutQuad
                }
            }
        }

        // The focus edge on the outer side of the thick line.
        Impl.StandardRectangle {
            id: thinHighlightLine
            // Across the whole tab button, as the thick line.
            x: thickHighlightLine.x
            width: thickHighlightLine.width
            height: 1
            y: control.__inHeader ? 0 : tabBackground.height - 1
            // In the button set, as the thick line beside it.
            color: thickHighlightLine.Tessaro.Theme.focusColor
            opacity: control.visualFocus ? 1 : 0
            Behavior on opacity {
                OpacityAnimator {
                    duration: Tessaro.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
