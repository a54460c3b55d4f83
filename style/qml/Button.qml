import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Button {
    id: control

    flat: false
    hoverEnabled: Impl.Units.useHoverEffects

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    padding: Tessaro.Units.largeSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.largeHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.largeHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    // A button that shows text is never narrower than five label-sized icons,
    // so short captions ("OK") still make a comfortable target.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitIndicatorWidth + leftPadding + rightPadding),
                            display !== T.AbstractButton.IconOnly && text !== ""
                            ? Math.max(implicitContentWidth + leftPadding + rightPadding,
                                       5 * Tessaro.Units.iconSizes.sizeForLabels)
                            : implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""

    Impl.MnemonicShortcut {}

    contentItem: Impl.IconLabelContent {
        control: control
        // As the content's own, but ahead of the text, which makes the label: the label
        // then lays its text out once, in the button's font.
        font: control.font
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    background: Impl.ButtonBackground {
        control: control
    }
}
