import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.StandardRectangle {
    id: root

    required property T.Control control
    // The control is read as the type it is, so that reading its members compiles.
    property real startPosition: (control as T.RangeSlider) ? (control as T.RangeSlider).first.position : 0
    property real endPosition: (control as T.RangeSlider) ? (control as T.RangeSlider).second.position
                             : (control as T.Slider) ? (control as T.Slider).position : 0

    readonly property bool isRangeSlider: !!(control as T.RangeSlider)
    readonly property real handleWidth: (control as T.RangeSlider)
        ? (!!(control as T.RangeSlider).first.handle ? (control as T.RangeSlider).first.handle.width : 0)
        : (!!(control as T.Slider) && !!(control as T.Slider).handle ? (control as T.Slider).handle.width : 0)
    readonly property real handleHeight: (control as T.RangeSlider)
        ? (!!(control as T.RangeSlider).first.handle ? (control as T.RangeSlider).first.handle.height : 0)
        : (!!(control as T.Slider) && !!(control as T.Slider).handle ? (control as T.Slider).handle.height : 0)
    readonly property real secondHandleWidth: (control as T.RangeSlider)
        ? (!!(control as T.RangeSlider).second.handle ? (control as T.RangeSlider).second.handle.width : 0)
        : handleWidth
    readonly property real secondHandleHeight: (control as T.RangeSlider)
        ? (!!(control as T.RangeSlider).second.handle ? (control as T.RangeSlider).second.handle.height : 0)
        : handleHeight
    readonly property bool horizontal: (control as T.Slider) ? (control as T.Slider).horizontal
                                     : !!(control as T.RangeSlider) && (control as T.RangeSlider).horizontal
    readonly property bool vertical: (control as T.Slider) ? (control as T.Slider).vertical
                                   : !!(control as T.RangeSlider) && (control as T.RangeSlider).vertical

    implicitWidth: horizontal ? 200 : Impl.Units.grooveHeight
    implicitHeight: vertical ? 200 : Impl.Units.grooveHeight

    // The groove runs from the centre of a handle at one end of its travel to its centre
    // at the other end, lengthened by the radius at both ends. The control moves its
    // background from C++ whenever the background's x or y is 0, which on Qt 6.4 drops a
    // plain binding on x or y for good: those two are written through Binding objects. The
    // size stays a plain binding, which that move leaves alone (a Binding object's size
    // would be overwritten with the control's whole size until its value next changes).
    width: root.horizontal
            ? root.control.availableWidth - root.handleWidth / 2 - root.secondHandleWidth / 2 + Impl.Units.grooveHeight
            : root.implicitWidth
    height: root.vertical
            ? root.control.availableHeight - root.handleHeight / 2 - root.secondHandleHeight / 2 + Impl.Units.grooveHeight
            : root.implicitHeight
    Binding {
        target: root
        property: "x"
        value: root.horizontal
            ? root.control.leftPadding + (root.control.mirrored ? root.secondHandleWidth / 2 : root.handleWidth / 2) - root.radius
            : root.control.leftPadding + (root.control.availableWidth - root.width) / 2
    }
    Binding {
        target: root
        property: "y"
        value: root.vertical
            ? root.control.topPadding + root.secondHandleHeight / 2 - root.radius
            : root.control.topPadding + (root.control.availableHeight - root.height) / 2
    }

    radius: Impl.Units.grooveHeight / 2
    color: Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Impl.Theme.separatorColor()

    Impl.StandardRectangle {
        id: fill

        // Off for the first millisecond, so a slider created with a value does not glide.
        property bool loaded: false

        // Placed by coordinates rather than anchor margins, which a layout mirroring
        // inherited from the parents would swap: the fill follows the control's own
        // mirroring, also where only the control itself is mirrored. A moved end changes
        // position and length by the same distance, which glide alike: the other end stays.
        x: root.horizontal
           ? (root.control.mirrored ? 1 - root.endPosition : root.startPosition) * (root.width - Impl.Units.grooveHeight) : 0
        y: root.vertical ? (1 - root.endPosition) * (root.height - Impl.Units.grooveHeight) : 0
        width: root.horizontal
               ? (root.endPosition - root.startPosition) * (root.width - Impl.Units.grooveHeight) + Impl.Units.grooveHeight
               : root.width
        height: root.vertical
                ? (root.endPosition - root.startPosition) * (root.height - Impl.Units.grooveHeight) + Impl.Units.grooveHeight
                : root.height

        Behavior on x {
            enabled: fill.loaded && !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }
        Behavior on y {
            enabled: fill.loaded && !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }
        Behavior on width {
            enabled: fill.loaded && !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }
        Behavior on height {
            enabled: fill.loaded && !Tessaro.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                velocity: Impl.Units.smoothedVelocity
            }
        }

        radius: root.radius
        color: Tessaro.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Tessaro.Theme.focusColor

        Timer {
            id: awfulHackTimer
            interval: 1
            onTriggered: fill.loaded = true
        }

        Component.onCompleted: awfulHackTimer.start()
    }
}
