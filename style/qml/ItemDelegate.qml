import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ItemDelegate {
    id: control

    hoverEnabled: true
    spacing: Tessaro.Units.smallSpacing

    icon.width: Tessaro.Units.iconSizes.smallMedium
    icon.height: Tessaro.Units.iconSizes.smallMedium

    padding: Tessaro.Settings.tabletMode ? Tessaro.Units.largeSpacing : Tessaro.Units.mediumSpacing
    horizontalPadding: 2 * Tessaro.Units.smallSpacing
    // An indicator that an application sets gets room on the leading side.
    leftPadding: !mirrored && indicator ? horizontalPadding + implicitIndicatorWidth + spacing
                                        : horizontalPadding
    rightPadding: mirrored && indicator ? horizontalPadding + implicitIndicatorWidth + spacing
                                        : horizontalPadding

    // Outside table views the insets describe half the gap between rows: the bottom
    // inset of one row and the top inset of the next add up to one vertical padding.
    leftInset: TableView.view ? 0 : horizontalPadding / 2
    rightInset: TableView.view ? 0 : horizontalPadding / 2
    topInset: TableView.view ? 0 : Math.ceil(verticalPadding / 2)
    bottomInset: TableView.view ? 0 : Math.floor(verticalPadding / 2)

    // Any content item that reports its text as cut off gets the whole text as a tip; one
    // without such a member counts as not truncated. Read by name: `Object()` keeps the item
    // as it is.
    T.ToolTip.visible: (Tessaro.Settings.tabletMode ? down : hovered)
                       && !!contentItem && Object(contentItem).truncated === true
    T.ToolTip.text: text
    T.ToolTip.delay: Tessaro.Units.toolTipDelay

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: Impl.IconLabelContent {
        control: control
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // The content item's own theme, as for the plain content colour.
        color: control.highlighted || control.down ? Tessaro.Theme.highlightedTextColor
                                                   : Tessaro.Theme.textColor
        icon.color: color
    }

    // The insets do not shrink the background; it keeps the margins of its own inner
    // rectangle.
    background: Impl.DelegateBackground {
        control: control
        anchors.fill: parent
    }
}
