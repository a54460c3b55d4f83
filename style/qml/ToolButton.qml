import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolButton {
    id: control

    property bool __showMenuArrow: false

    flat: true
    hoverEnabled: Impl.Units.useHoverEffects

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    // At rest a flat tool button blends with its surroundings.
    Tessaro.Theme.inherit: flat && !down && !checked

    padding: Tessaro.Units.largeSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.largeHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.largeHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""

    Impl.MnemonicShortcut {}

    contentItem: Impl.IconLabelContent {
        control: control
        // The arrow's side said outright rather than found from positions that move one
        // after the other while the button takes its implicit width (which would loop):
        // it stands at the trailing end, opposite to where the text starts.
        oppositeSideIndicator: true
        // As the content's own, but ahead of the text, which makes the label: the label
        // then lays its text out once, in the button's font.
        font: control.font
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    // The menu arrow, at the trailing edge of the content area: the right edge, the left
    // one in a mirrored button. Placed by coordinates, which follow the button's own
    // mirroring also when it is set on the button alone (anchors would follow the loader's).
    // Inactive in a hidden button, where it still reports the arrow's size.
    indicator: Impl.DecorationLoader {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: (control.height - height) / 2
        visible: control.__showMenuArrow
        active: visible
        decorationImplicitWidth: control.__showMenuArrow ? control.icon.width : 0
        decorationImplicitHeight: control.__showMenuArrow ? control.icon.height : 0
        sourceComponent: Tessaro.Icon {
            anchors.centerIn: parent
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            source: "arrow-down"
        }
    }

    background: Impl.ButtonBackground {
        // The framework looks for this name on the background of a tool button
        // that opens a menu.
        property alias showMenuArrow: control.__showMenuArrow
        control: control
    }
}
