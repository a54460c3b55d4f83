import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolTip {
    id: control

    Tessaro.Theme.colorSet: Tessaro.Theme.Tooltip
    Tessaro.Theme.inherit: false

    padding: Tessaro.Units.mediumSpacing
    horizontalPadding: Impl.Units.mediumHorizontalPadding

    // After the properties that they read: declared first, the implicit sizes would be
    // computed again as each padding takes its value.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Centred above the item it describes (after the implicit size it reads).
    x: parent ? Math.round((parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - Tessaro.Units.smallSpacing
    z: Impl.Units.overlayZ

    // Distinct flags: their sum is their union, and unlike "|" it compiles.
    closePolicy: T.Popup.CloseOnEscape + T.Popup.CloseOnPressOutsideParent
                 + T.Popup.CloseOnReleaseOutsideParent

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.InCubic
        }
    }

    contentItem: Text {
        text: control.text
        font: control.font
        wrapMode: Text.WordWrap
        // The background's colours while it shares this text's state: both sit in the
        // tool tip's item, so only an application's change of one of them parts them.
        color: tipBackground && tipBackground.visible === visible && tipBackground.enabled === enabled
               ? tipBackground.Tessaro.Theme.textColor : Tessaro.Theme.textColor
    }

    background: Impl.StandardRectangle {
        id: tipBackground
        radius: Impl.Units.smallRadius
        color: Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }
}
