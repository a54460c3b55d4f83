import QtQuick
import QtQml
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane
import org.quarn.solvane.impl as Impl

T.Dial {
    id: control

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    // Dragging around the centre suits a finger; a mouse drags up and down.
    inputMode: Tessaro.Settings.tabletMode ? Dial.Circular : Dial.Vertical

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    background: Impl.SolvaneDial {
        implicitWidth: 100
        implicitHeight: 100

        Behavior on angle {
            enabled: !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tessaro.Units.longDuration
                velocity: Impl.Units.smoothedVelocity
            }
        }

        backgroundBorderColor: Impl.Theme.separatorColor()
        backgroundColor: Tessaro.Theme.backgroundColor
        fillBorderColor: Tessaro.Theme.focusColor
        fillColor: Tessaro.Theme.alternateBackgroundColor
        angle: control.angle
        grooveThickness: Impl.Units.grooveHeight
    }

    handle: Tessaro.ShadowedRectangle {
        id: handle

        readonly property bool __highlighted: control.hovered || control.pressed || control.visualFocus
        property real grooveOffset: Impl.Units.grooveHeight * 4
        // The background's smaller side. Up to twelve groove heights the knob reaches
        // over the groove's inner edge; beyond that it keeps clear of it.
        readonly property real __extent: Math.min(control.background.width, control.background.height)

        implicitHeight: 100 - grooveOffset + 2
        implicitWidth: implicitHeight
        height: __extent - grooveOffset <= 2 * grooveOffset
                ? __extent - (grooveOffset / 2 - 2)
                : __extent - (grooveOffset - 2)
        width: height
        x: control.background.x + (control.background.width - width) / 2
        y: control.background.y + (control.background.height - height) / 2
        radius: height / 2

        // Declared before the colours that they animate, so the change that sets a
        // condition is judged by it: the fades run into the highlight, not out of it.
        Behavior on border.color {
            enabled: handle.__highlighted
            ColorAnimation {
                duration: Tessaro.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        Behavior on shadow.color {
            enabled: control.pressed
            ColorAnimation {
                duration: Tessaro.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }

        color: Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: __highlighted ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
        shadow.color: control.pressed ? "transparent" : Qt.rgba(0, 0, 0, 0.2)
        shadow.size: control.enabled ? Math.round(height / 10 + 1) : 0
        shadow.yOffset: Math.round(Math.round(height / 10 + 1) / 4)

        // Turns with the value; the dot on it points at the current angle.
        Tessaro.ShadowedRectangle {
            id: disc

            Behavior on rotation {
                enabled: !Tessaro.Settings.hasTransientTouchInput
                SmoothedAnimation {
                    duration: Tessaro.Units.longDuration
                    velocity: Impl.Units.smoothedVelocity
                }
            }

            anchors.fill: parent
            anchors.margins: handle.border.width
            color: handle.color
            radius: height / 2
            rotation: control.angle

            Impl.StandardRectangle {
                id: handleDot
                width: 4
                height: 4
                radius: width / 2
                x: (disc.width - width) / 2
                // Centred four pixels inside the disc's top edge.
                y: height / 2
                color: control.enabled ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
            }
        }

        Impl.FocusRect {
            z: -1
            baseRadius: handle.radius
            visible: control.visualFocus
        }

        // A faint light-from-above shading that gives way on hover and press.
        Impl.StandardRectangle {
            // Qt 6.4's animator of no duration never writes its value: with animations
            // off, the opacity is set directly.
            Behavior on opacity {
                enabled: Tessaro.Units.shortDuration > 0
                OpacityAnimator {
                    duration: Tessaro.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }

            anchors.fill: parent
            anchors.margins: handle.border.width
            radius: handle.radius
            opacity: control.pressed || control.hovered ? 0 : 1
            visible: control.enabled
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.03125) }
                GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.0625) }
            }
        }
    }
}
