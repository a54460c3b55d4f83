import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.CheckBox {
    id: control

    padding: Impl.Units.verySmallSpacing
    horizontalPadding: Tessaro.Units.mediumSpacing
    spacing: Tessaro.Units.mediumSpacing
    hoverEnabled: Application.styleHints.useHoverEffects

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    // After the properties that they read: declared first, the implicit sizes would be
    // computed again as each padding, spacing and inset takes its value.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: text

    Shortcut {
        // "&x" anywhere: the text carries its own mnemonic.
        function hasMarker(t: string): bool {
            return /&[^&]/.test(t)
        }

        sequence: control.Tessaro.MnemonicData.sequence
        // A Shortcut keeps firing inside a disabled or hidden item, so it follows the
        // control; a text with its own "&x" marker is left to the template.
        enabled: control.enabled && control.visible && !hasMarker(control.text)
        // Reports the change as a click would.
        onActivated: {
            var wasChecked = control.checked
            control.toggle()
            if (control.checked !== wasChecked)
                control.toggled()
        }
    }

    // The indicator places itself at the leading padding edge; the content item makes
    // room for it.
    indicator: Impl.CheckIndicator {
        control: control
    }

    contentItem: Impl.InlineIconLabelContent {
        control: control
        // The indicator stands on the leading side. Said outright rather than found from
        // its position: while the control takes its first (implicit) width the indicator
        // and the control's centre move one after the other, the side found from them
        // flips for a moment, and the implicit width would be computed in a loop.
        oppositeSideIndicator: false
        // Before the text: the label is created when the text arrives and takes the
        // alignment then, rather than laying its text out again when it changes.
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        text: control.Tessaro.MnemonicData.richTextLabel
    }
}
