import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The round indicator of the exclusive controls.
Impl.StandardRectangle {
    id: root

    required property T.AbstractButton control
    property bool mirrored: control.mirrored
    readonly property bool controlHasContent: !!control.contentItem && control.contentItem.width > 0

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    // The circle places itself; an application's own x or y replaces the rule.
    x: controlHasContent
        ? (mirrored ? control.width - width - control.rightPadding : control.leftPadding)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2

    radius: width / 2

    // A change into the highlight fades, the change back does not. Reading `targetValue`
    // judges each change by the highlight it comes with, whatever order the bindings that
    // follow the control's state run in. Only a colour that was drawn fades: a piece built
    // inside a hidden item has no theme colours until first shown, and would fade from black.
    Behavior on color {
        enabled: targetValue !== undefined && (root.control.down || root.control.checked) && root.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined
            && (root.control.down || root.control.checked || root.control.visualFocus || root.control.hovered)
            && root.border.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }

    color: control.down || control.checked ? Tessaro.Theme.alternateBackgroundColor : Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: control.down || control.checked || control.visualFocus || control.hovered
        ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    Impl.SmallBoxShadow {
        id: shadow
        opacity: root.control.down ? 0 : 1
        visible: (root.control as Item).enabled
        radius: root.radius
    }

    Impl.StandardRectangle {
        id: mark
        anchors.centerIn: parent
        // An odd diameter gives the centred dot a centre pixel. Written out rather than held
        // in a member of the dot's own, which would give the dot a type of its own.
        implicitHeight: Math.round(root.height * 0.4 - root.height * 0.4 % 2 + 1)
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
        // A number animation, not an animator: a radio button or menu item held by a closed
        // pop-up is out of every window, where an animator waits for one and keeps the
        // animation clock ticking until the pop-up opens again.
        NumberAnimation {
            target: mark
            property: "scale"
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutQuad
        }
    }
}
