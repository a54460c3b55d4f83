import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The thumb of a scroll bar or scroll indicator: a pill in the separator colour, in the focus
// colour while pressed, shown while the view is active and fading out after a pause.
Impl.StandardRectangle {
    id: root

    required property T.Control control
    property int policy: T.ScrollBar.AsNeeded
    property bool pressed: false

    // The control's size and activity, read through its template's type so that the bindings
    // compile; any other control counts as showing all of its content, never active.
    visible: (!!(control as T.ScrollBar) ? (control as T.ScrollBar).size
              : !!(control as T.ScrollIndicator) ? (control as T.ScrollIndicator).size : 1) < 1
             && policy !== T.ScrollBar.AlwaysOff

    implicitWidth: Impl.Units.grooveHeight
    implicitHeight: implicitWidth

    radius: width / 2
    opacity: policy === T.ScrollBar.AsNeeded ? 0 : 1

    Tessaro.Theme.inherit: false
    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING

    // Declared before the colour: the fade runs into the pressed colour, not out of it.
    Behavior on color {
        enabled: root.pressed
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    color: pressed ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    states: State {
        name: "active"
        when: root.policy === T.ScrollBar.AlwaysOn
              || (!!(root.control as T.ScrollBar)
                  ? (root.control as T.ScrollBar).active && (root.control as T.ScrollBar).size < 1.0
                  : !!(root.control as T.ScrollIndicator)
                    && (root.control as T.ScrollIndicator).active && (root.control as T.ScrollIndicator).size < 1.0)
        PropertyChanges {
            target: root
            opacity: root.policy === T.ScrollBar.AsNeeded ? 0.75 : 1
        }
    }

    // Lingers, then fades out. A handle that is not shown skips the fade.
    transitions: Transition {
        from: "active"
        enabled: root.visible
        SequentialAnimation {
            PauseAnimation {
                duration: Impl.Units.duration(Tessaro.Units.veryLongDuration)
            }
            OpacityAnimator {
                target: root
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                to: 0.0
            }
        }
    }
}
