import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The editable combo box's pieces over its background: the line between the text and the
// arrow, and the arrow's area, filled while pressed. Both place themselves by
// `comboBox.mirrored`: mirroring set on the box alone does not reach their parent.
Item {
    id: root

    required property T.ComboBox comboBox

    // Divides the editable text from the arrow.
    Impl.StandardRectangle {
        id: separator

        x: root.comboBox.mirrored ? root.comboBox.leftPadding - width : root.width - root.comboBox.rightPadding
        width: Impl.Units.smallBorder
        anchors.top: root.top
        anchors.topMargin: root.comboBox.topPadding
                           + (!!(root.comboBox.contentItem as TextInput) ? (root.comboBox.contentItem as TextInput).topPadding : 0)
        anchors.bottom: root.bottom
        anchors.bottomMargin: root.comboBox.bottomPadding
                              + (!!(root.comboBox.contentItem as TextInput) ? (root.comboBox.contentItem as TextInput).bottomPadding : 0)

        // Declared before the colour: the fade runs into the accent, not out of it.
        Behavior on color {
            enabled: root.comboBox.down || root.comboBox.hovered
            ColorAnimation {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
        // Accented while pressed, or while hovered or focused unless the pointer rests on
        // the text.
        color: root.comboBox.down
               || ((root.comboBox.hovered || root.comboBox.visualFocus)
                   && !(root.comboBox.contentItem && root.comboBox.contentItem["hovered"] === true)) // qmllint disable
               ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
    }

    // The arrow's area, from the line to the outer edge; rounded on its two outer corners.
    // Shown at once on a press, faded out on release and then hidden.
    Impl.StandardRectangle {
        id: pressedBg

        property real leftRadius: root.comboBox.mirrored ? radius : 0
        property real rightRadius: root.comboBox.mirrored ? 0 : radius

        x: root.comboBox.mirrored ? 0 : separator.x
        width: root.comboBox.mirrored ? separator.x + separator.width : root.width - separator.x
        height: root.height

        Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false

        radius: Impl.Units.smallRadius
        topLeftRadius: leftRadius
        bottomLeftRadius: leftRadius
        topRightRadius: rightRadius
        bottomRightRadius: rightRadius
        color: Tessaro.Theme.alternateBackgroundColor
        border.color: Tessaro.Theme.focusColor
        border.width: Impl.Units.smallBorder
        visible: false
        opacity: 0

        states: State {
            name: "pressed"
            when: root.comboBox.down && root.comboBox.editable
            PropertyChanges {
                target: pressedBg
                opacity: 1
                visible: true
            }
        }
        // A number animation, not an animator: the control may sit in a pop-up that closes
        // while the button is held, so the release and its fade come without a window; an
        // animator would then wait for one and keep the animation clock running.
        transitions: Transition {
            from: "pressed"
            to: ""
            SequentialAnimation {
                NumberAnimation {
                    target: pressedBg
                    property: "opacity"
                    duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                    easing.type: Easing.OutCubic
                }
                PropertyAction {
                    target: pressedBg
                    property: "visible"
                    value: false
                }
            }
        }
    }
}
