import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Button {
    id: control

    flat: false
    hoverEnabled: Application.styleHints.useHoverEffects

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    padding: Tessaro.Units.largeSpacing
    // The side where text shows gets the wider padding; the sides are physical and
    // stay put in a mirrored layout. A replaced content item without the layout's
    // members reads undefined, which counts as false.
    // The content item's layout members, read by name in one place so that the two
    // paddings stay compiled bindings: 1 for text beside an icon place that shows no
    // icon, plus 2 for a label.
    readonly property int __contentTextSides: contentItem
        ? (!contentItem.hasIcon && contentItem.textBesideIcon ? 1 : 0)
          + (contentItem.hasLabel ? 2 : 0)
        : 0
    leftPadding: __contentTextSides === 1 || __contentTextSides === 3
                 || display === T.AbstractButton.TextOnly
                 || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.largeHorizontalPadding : horizontalPadding
    rightPadding: __contentTextSides >= 2 && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.largeHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    // A button that shows text is never narrower than five label-sized icons,
    // so short captions ("OK") still make a comfortable target. Declared after the
    // paddings and spacing: declared first, they would be computed again as each of
    // those takes its value.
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

    Shortcut {
        // "&x" anywhere: the text carries its own mnemonic.
        function hasMarker(t: string): bool {
            return /&[^&]/.test(t)
        }

        sequence: control.Tessaro.MnemonicData.sequence
        // A Shortcut keeps firing inside a disabled or hidden item, so it follows the
        // button; a text with its own "&x" marker is left to the template.
        enabled: control.enabled && control.visible && !hasMarker(control.text)
        onActivated: {
            // Activate as a click would, but without pressing or toggling: an action
            // is triggered (the button then reports the click itself).
            if (control.action && control.action.enabled)
                control.action.trigger(control)
            else
                control.clicked()
        }
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    background: Impl.ButtonBackground {
        control: control
    }
}
