import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// One button face of a spin box: square, at the spin box's left or right edge, rounded on
// its outer corners, with a separator line on its inner side and the button's arrow.
Item {
    id: root

    property QtObject button: null
    property bool mirrored: false
    property int alignment: Qt.AlignLeft
    property bool leftAligned: alignment === Qt.AlignLeft
    property bool rightAligned: alignment === Qt.AlignRight
    property real leftRadius: (leftAligned && !mirrored) || (rightAligned && mirrored) ? Impl.Units.smallRadius : 0
    property real rightRadius: (rightAligned && !mirrored) || (leftAligned && mirrored) ? Impl.Units.smallRadius : 0

    // A spin box that drops its indicator takes it out of its item tree: no parent then.
    x: (leftAligned && !mirrored) || (rightAligned && mirrored) || !parent ? 0 : parent.width - width
    height: parent ? parent.height : 0
    implicitHeight: Impl.Units.mediumControlHeight
    implicitWidth: implicitHeight

    // On the inner side, between the face and the text.
    Impl.StandardRectangle {
        id: separator
        width: Impl.Units.smallBorder
        x: (root.leftAligned && !root.mirrored) || (root.rightAligned && root.mirrored) ? root.width - width : 0
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Tessaro.Units.smallSpacing
        anchors.bottomMargin: Tessaro.Units.smallSpacing

        // Declared before the colour: the fade runs into the highlight, not out of it.
        Behavior on color {
            enabled: !!root.button && (root.button.pressed || root.button.hovered)
            ColorAnimation {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
        color: !!root.button && (root.button.pressed || root.button.hovered)
               ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()
    }

    Impl.StandardRectangle {
        id: pressedBg

        Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false

        opacity: 0
        anchors.fill: parent
        color: Tessaro.Theme.alternateBackgroundColor
        topLeftRadius: root.leftRadius
        bottomLeftRadius: root.leftRadius
        topRightRadius: root.rightRadius
        bottomRightRadius: root.rightRadius
        border.color: Tessaro.Theme.focusColor
        border.width: Impl.Units.smallBorder

        // Shown at once on a press, faded out on release and then hidden.
        states: State {
            name: "pressed"
            when: !!root.button && root.button.pressed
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

    Tessaro.Icon {
        anchors.centerIn: parent
        implicitHeight: Tessaro.Units.iconSizes.sizeForLabels
        implicitWidth: implicitHeight
        source: root.leftAligned ? "arrow-down" : "arrow-up"
    }
}
