import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.RoundButton {
    id: control

    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0

    Tessaro.Theme.colorSet: highlighted ? Tessaro.Theme.Selection : Tessaro.Theme.Button
    Tessaro.Theme.inherit: flat && !down && !checked

    padding: Tessaro.Units.mediumSpacing
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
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
        radius: control.radius
    }
}
