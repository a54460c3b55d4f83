import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Handle of the dial: a round knob centred in the dial's background, inside the groove's
// ring, with a disc that turns with the value and carries a dot pointing at the angle.
Tessaro.ShadowedRectangle {
    id: handle

    property T.Dial control
    property real grooveOffset: Impl.Units.grooveHeight * 4
    // The dial's background, read from its slot once: a first read builds the deferred
    // background, and inside a geometry binding that is a binding loop.
    readonly property Item __background: control.background

    // Laid out on the dial's background, on its smaller side e: up to twelve groove heights
    // the knob reaches over the groove's inner edge; beyond that it keeps clear of it. A dial
    // whose background the application removed gets no handle geometry (0 x 0 at the origin,
    // drawing nothing).
    implicitHeight: 100 - grooveOffset + 2
    implicitWidth: implicitHeight
    height: !__background ? 0
          : Math.min(__background.width, __background.height) - grooveOffset <= 2 * grooveOffset
            ? Math.min(__background.width, __background.height) - (grooveOffset / 2 - 2)
            : Math.min(__background.width, __background.height) - (grooveOffset - 2)
    width: height
    x: __background ? __background.x + (__background.width - width) / 2 : 0
    y: __background ? __background.y + (__background.height - height) / 2 : 0
    radius: height / 2

    // Declared before the colours that they animate, so the change that sets a
    // condition is judged by it: the fades run into the highlight, not out of it.
    Behavior on border.color {
        enabled: handle.control.hovered || handle.control.pressed || handle.control.visualFocus
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    Behavior on shadow.color {
        enabled: handle.control.pressed
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }

    // The knob takes the dial's colour set.
    color: Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: control.hovered || control.pressed || control.visualFocus
        ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
    // Black at alpha 0.2 (51 of 255), written as its number: a call to Qt.rgba costs more.
    shadow.color: control.pressed ? "transparent" : "#33000000"
    // The handle's own `enabled` is the dial's: as the dial's child it inherits it (and
    // reading it here compiles, where the dial's might be shadowed).
    shadow.size: handle.enabled ? Math.round(height / 10 + 1) : 0
    shadow.yOffset: Math.round(Math.round(height / 10 + 1) / 4)

    // Turns with the value; the dot on it points at the current angle.
    Tessaro.ShadowedRectangle {
        id: disc

        Behavior on rotation {
            enabled: !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }

        anchors.fill: parent
        anchors.margins: handle.border.width
        color: handle.color
        radius: height / 2
        rotation: handle.control.angle

        Impl.StandardRectangle {
            id: handleDot
            width: 4
            height: 4
            radius: width / 2
            x: (disc.width - width) / 2
            // Centred four pixels inside the disc's top edge.
            y: height / 2
            // The knob's theme, which the dot inherits: no theme object of the dot's own while
            // the dial is enabled. The separator colour answers for the dot's own.
            color: handle.enabled ? handle.Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
        }
    }

    Impl.FocusRect {
        z: -1
        baseRadius: handle.radius
        visible: handle.control.visualFocus
    }

    // A faint light-from-above shading that gives way on hover and press.
    Impl.StandardRectangle {
        // Qt 6.4's animator of no duration never writes its value: with animations
        // off, the opacity is set directly.
        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0
            OpacityAnimator {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }

        anchors.fill: parent
        anchors.margins: handle.border.width
        radius: handle.radius
        opacity: handle.control.pressed || handle.control.hovered ? 0 : 1
        visible: handle.enabled
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.03125) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.0625) }
        }
    }
}
