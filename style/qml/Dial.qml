import QtQuick
import QtQml
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane
import org.quarn.solvane.impl as Impl

T.Dial {
    id: control

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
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
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }

        // The background's theme follows the dial's Button set.
        backgroundBorderColor: Impl.Theme.separatorColor()
        backgroundColor: Tessaro.Theme.backgroundColor
        fillBorderColor: Tessaro.Theme.focusColor
        fillColor: Tessaro.Theme.alternateBackgroundColor
        angle: control.angle
        grooveThickness: Impl.Units.grooveHeight
    }

    handle: Impl.DialHandle {
        control: control
    }
}
