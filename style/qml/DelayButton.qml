import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.DelayButton {
    id: control

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    padding: Tessaro.Units.mediumSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // The fill advances one background width per delay while pressed, and drains in
    // three tenths of the time it took to build once released.
    transition: Transition {
        NumberAnimation {
            duration: Impl.Units.duration(control.pressed
                                          ? control.delay * (1 - control.progress)
                                          : control.delay * (0.3 * control.progress))
        }
    }

    // Activates at once: the delay is for holding the mouse or a key down.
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

    background: Impl.DelayButtonBackground {
        control: control
        color: control.palette.button
    }
}
