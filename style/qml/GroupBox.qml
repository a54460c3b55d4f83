import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// A titled area without line or fill: the title at the top edge, the content below it.
T.GroupBox {
    id: control

    spacing: Tessaro.Units.mediumSpacing
    padding: Impl.Units.veryLargeSpacing
    // The title takes room only when it has a width; the room is its height.
    topPadding: padding + (implicitLabelWidth > 0 ? implicitLabelHeight + spacing : 0)

    // Two arguments per Math.max: with more it is not compiled.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(contentWidth, implicitLabelWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    label: Label {
        // Left set explicitly: Text's implicit alignment follows the title's script (a
        // Hebrew title would align right) and does not mirror with the layout.
        horizontalAlignment: Text.AlignLeft
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        // The font is the group box's: a label inherits its control's font.
        // The label's own colour is the theme's text colour already.
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
