import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.StandardRectangle {
    id: root

    required property T.AbstractButton control
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: control.contentItem ? control.contentItem.width > 0 : false

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    x: controlHasContent
        ? (mirrored ? control.width - width - control.rightPadding : control.leftPadding)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2

    radius: width / 2

    Behavior on color {
        // Reading targetValue re-evaluates the condition as each new value arrives, so
        // the change that sets the condition is judged by it, whatever the binding order.
        enabled: targetValue !== undefined && (root.control.down || root.control.checked)
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined
            && (root.control.down || root.control.checked || root.control.visualFocus || root.control.hovered)
        ColorAnimation {
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    color: control.down || control.checked ? Tessaro.Theme.alternateBackgroundColor : Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: control.down || control.checked || control.visualFocus || control.hovered
        ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    Impl.SmallBoxShadow {
        id: shadow
        opacity: root.control.down ? 0 : 1
        // The indicator's own enabled is its control's: it inherits it.
        visible: root.enabled
        radius: root.radius
    }

    Impl.StandardRectangle {
        id: mark
        // An odd diameter gives the centred dot a centre pixel.
        readonly property real baseSize: root.height * 0.4
        // Centred by position, not by anchors (an anchors object costs more than the dot),
        // rounded as anchors round whole sizes: an odd size counts half a pixel more, so the
        // odd dot in an even circle stays on whole pixels.
        x: Math.ceil(root.width / 2) - Math.ceil(width / 2)
        y: Math.ceil(root.height / 2) - Math.ceil(height / 2)
        implicitHeight: Math.round(baseSize - baseSize % 2 + 1)
        implicitWidth: implicitHeight
        radius: height / 2
        // The indicator's theme, which the dot would inherit: no theme object of its own.
        color: root.Tessaro.Theme.textColor
        visible: root.control.checked
        scale: 0.8
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.control.visualFocus
    }

    states: [
        State {
            name: "unchecked"
            when: !root.control.checked
            PropertyChanges {
                target: mark
                scale: 0.8
            }
        },
        State {
            name: "checked"
            when: root.control.checked
            PropertyChanges {
                target: mark
                scale: 1
            }
        }
    ]

    // Only from "unchecked": the first state, entered at creation, never animates.
    transitions: Transition {
        from: "unchecked"
        to: "checked"
        ScaleAnimator {
            target: mark
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutQuad
        }
    }
}
