import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.MenuItem {
    id: control

    // The item itself, for the indicator components.
    property alias __controlRoot: control
    // Whether the menu keeps room for an indicator, icon or arrow that this item lacks,
    // so that its items line up. An item outside a menu, or in a menu of another style,
    // keeps none. (Cast, not optional chaining: Qt 6.4 compiles the cast.)
    property bool __reserveSpaceForIndicator: !!(control.menu as Menu) && (control.menu as Menu).__hasIndicators
    property bool __reserveSpaceForIcon: !!(control.menu as Menu) && (control.menu as Menu).__hasIcons
    property bool __reserveSpaceForArrow: !!(control.menu as Menu) && (control.menu as Menu).__hasArrows

    // Highlighted rows take the button colours; at rest the item follows its menu.
    Tessaro.Theme.colorSet: down || highlighted ? Tessaro.Theme.Button : -1
    Tessaro.Theme.inherit: !background || (!background.visible && !highlighted && !down)
    // Whether the list's highlight lies behind this highlighted or pressed row. Its text,
    // shortcut and arrow then take the highlight's own text colour: the button colours'
    // text reads at about 3:1 on it. Only the current row has the highlight behind it.
    readonly property bool __onListHighlight: (down || highlighted) && ListView.isCurrentItem
                                              && !!ListView.view && !!ListView.view.highlightItem

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels
    Layout.fillWidth: true

    spacing: Tessaro.Units.mediumSpacing
    padding: Tessaro.Units.mediumSpacing
    // A text edge gets the wider padding. A replaced content item without the layout's
    // members reads undefined, which counts as false; an indicator or arrow taken away
    // (null) counts as hidden. In a hidden item (a closed menu) the pieces are hidden with it:
    // the indicator then counts by the size it reports, the arrow by the submenu. (Cast each
    // time: Qt 6.4's compiler takes neither optional chaining nor a local variable holding an
    // object.)
    leftPadding: !(!!indicator && (indicator.visible || !visible && indicator.width > 0))
                 && ((!!(contentItem as Impl.IconLabelLayout)
                      && !(contentItem as Impl.IconLabelLayout).hasIcon
                      && (contentItem as Impl.IconLabelLayout).textBesideIcon)
                     || display === T.AbstractButton.TextOnly
                     || display === T.AbstractButton.TextUnderIcon)
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !(!!arrow && (arrow.visible || !visible && !!subMenu)) && !!(contentItem as Impl.IconLabelLayout)
                  && (contentItem as Impl.IconLabelLayout).hasLabel
                  && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)
    baselineOffset: !!contentItem ? contentItem.y + contentItem.baselineOffset : 0
    // A hidden item takes no room in its menu's list. Shown, it follows its implicit height:
    // resetting with undefined instead leaks on Qt 6.4, which never frees a binding that
    // resets a geometry property read by another geometry binding (the indicator's y).
    // A closing menu (or pop-up list) hides its items with it; they keep their height, or
    // every open and close would lay each one out twice.
    height: visible || (menu ? !menu.visible : !parent || !parent.visible) ? implicitHeight : 0

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.MenuItem
    Tessaro.MnemonicData.label: text

    // An action is triggered, as a click would (the item then reports the click and its
    // menu closes); a checkable item without one toggles and reports it.
    Impl.MnemonicShortcut {
        activation: control.checkable && !(control.action && control.action.enabled)
                    ? Impl.MnemonicShortcut.Toggle : Impl.MnemonicShortcut.Click
    }

    // Inactive in a hidden item, e.g. in a closed menu, where it still reports the box's size.
    indicator: Impl.DecorationLoader {
        visible: control.checkable
        active: visible
        decorationImplicitWidth: control.checkable ? Impl.Units.inlineControlHeight : 0
        decorationImplicitHeight: decorationImplicitWidth
        sourceComponent: control.autoExclusive ? radioIndicator : checkIndicator
    }

    // The indicator's components, outside the indicator's slot so that the slot stays
    // deferred. Inside them `control` names the indicator's own property; the item is
    // reached through the document's context as `__controlRoot` (Qt 6.4 cannot bind
    // components to the document across documents).
    // qmllint disable unqualified
    Component {
        id: checkIndicator
        Impl.CheckIndicator {
            control: __controlRoot
            checkState: __controlRoot.checked ? Qt.Checked : Qt.Unchecked
        }
    }
    Component {
        id: radioIndicator
        Impl.RadioIndicator {
            control: __controlRoot
        }
    }
    // qmllint enable unqualified

    arrow: Tessaro.Icon {
        anchors.right: control.right
        anchors.rightMargin: control.rightPadding
        anchors.verticalCenter: control.verticalCenter
        implicitWidth: Tessaro.Units.iconSizes.sizeForLabels
        implicitHeight: Tessaro.Units.iconSizes.sizeForLabels
        source: control.mirrored ? "arrow-left" : "arrow-right"
        // Transparent leaves the arrow in the text colour of the item's colour set.
        color: control.__onListHighlight ? control.Tessaro.Theme.highlightedTextColor : "transparent"
        visible: !!control.subMenu
    }

    contentItem: Impl.IconLabelShortcutContent {
        control: control
        // The indicator places itself at the leading padding edge while its loader stays at
        // the item's origin: found from the loader's position, the side would be the
        // trailing one in a mirrored item, and the label would run over the indicator.
        oppositeSideIndicator: false
        // Before the text: the label takes the alignment when it is created.
        // Distinct flags: their sum is their union, and unlike "|" it compiles.
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        reserveSpaceForIndicator: control.__reserveSpaceForIndicator
        reserveSpaceForIcon: control.__reserveSpaceForIcon
        reserveSpaceForArrow: control.__reserveSpaceForArrow
        // The content's own theme, which follows the item's colour set unless given one.
        color: control.__onListHighlight ? Tessaro.Theme.highlightedTextColor : Tessaro.Theme.textColor
        // As the content's own, but ahead of the text, which makes the label: the label
        // then lays its text out once, in the control's font.
        font: control.font
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    background: Impl.MenuItemBackground {
        control: control
    }
}
