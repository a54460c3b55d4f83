import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The on/off indicator of the switch and the switch delegate: track, fill and a handle
// that follows the control's visual position.
Item {
    id: root

    required property T.AbstractButton control
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: !!control.contentItem && control.contentItem.width > 0

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight * 2

    // The indicator places itself; an application's own x or y replaces the rule.
    x: controlHasContent
        ? (mirrored ? control.width - width - control.rightPadding : control.leftPadding)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // The pieces read the indicator's theme: theirs would inherit the same colour set, and a
    // theme object of their own costs more than the read.

    Impl.StandardRectangle {
        id: background
        anchors.fill: parent
        anchors.margins: Math.floor(root.height / 6)
        radius: height / 2
        color: root.Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }

    // Anchored to the handle's centre, so it follows every movement of the handle. The
    // handle follows the visual position, which the template flips for a mirrored control:
    // the fill's anchoring is mirrored with the control, also where the mirroring is set on
    // the control alone and not inherited by the indicator (the fill would otherwise run
    // from the far edge to the handle, and a switched-on switch would look off).
    Impl.StandardRectangle {
        id: fillEffectRect
        LayoutMirroring.enabled: root.control.mirrored
        anchors.left: background.left
        anchors.right: handle.horizontalCenter
        anchors.top: background.top
        anchors.bottom: background.bottom
        radius: height / 2
        color: root.Tessaro.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.Tessaro.Theme.focusColor
        visible: width > handle.width / 2
    }

    Impl.StandardRectangle {
        id: handle

        // Off until creation completes, so a switch created checked does not slide.
        property bool loaded: false

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Anchoring to the centre of an odd-sized handle keeps the half pixel.
        anchors.alignWhenCentered: false
        width: height
        radius: height / 2

        Behavior on x {
            enabled: handle.loaded
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            }
        }
        // Read by name: the switch templates have it, the declared type does not.
        x: Math.max(0, Math.min(root.width - height, root.control.visualPosition * root.width - height / 2))

        Behavior on border.color {
            enabled: targetValue !== undefined && (root.control.down || root.control.visualFocus || root.control.hovered)
                && handle.border.color.valid
            ColorAnimation {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
        color: root.Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: root.control.down || root.control.visualFocus || root.control.hovered
            ? root.Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

        Impl.SmallBoxShadow {
            id: shadow
            radius: handle.radius
            opacity: root.control.down ? 0 : 1
            visible: (root.control as Item).enabled
        }

        Impl.FocusRect {
            baseRadius: handle.radius
            visible: root.control.visualFocus
        }

        Component.onCompleted: loaded = true
    }
}
