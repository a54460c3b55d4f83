import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.CheckBox {
    id: control

    padding: Impl.Units.verySmallSpacing
    horizontalPadding: Tessaro.Units.mediumSpacing
    spacing: Tessaro.Units.mediumSpacing
    hoverEnabled: Impl.Units.useHoverEffects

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
    Tessaro.MnemonicData.label: text

    Impl.MnemonicShortcut {}

    // The indicator places itself at the leading padding edge; the content item makes
    // room for it.
    indicator: Impl.CheckIndicator {
        control: control
    }

    contentItem: Impl.InlineIconLabelContent {
        control: control
        // Before the text: the label is created when the text arrives and takes the
        // alignment then, rather than laying its text out again when it changes.
        alignment: Qt.AlignLeft + Qt.AlignVCenter
        // As the content's own, but ahead of the text, which makes the label: the label
        // then lays its text out once, in the control's font.
        font: control.font
        text: control.Tessaro.MnemonicData.richTextLabel
    }
}
