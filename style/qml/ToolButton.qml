import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolButton {
    id: control

    property bool __showMenuArrow: false

    flat: true
    hoverEnabled: Application.styleHints.useHoverEffects

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    // At rest a flat tool button blends with its surroundings.
    Tessaro.Theme.inherit: flat && !down && !checked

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
        // The arrow's side said outright rather than found from positions that move one
        // after the other while the button takes its implicit width (which would loop).
        oppositeSideIndicator: !control.mirrored
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    // The menu arrow, at the right edge of the content area. Placed by coordinates: at
    // the same physical edge in a mirrored layout, where the label then starts beside it.
    indicator: Loader {
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        visible: control.__showMenuArrow
        active: visible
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
