import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The round handle of the slider and of each range-slider handle.
Impl.StandardRectangle {
    id: root

    required property T.Control control
    // The control is read as the type it is, so that reading its members compiles.
    property real position: (control as T.Slider) ? (control as T.Slider).position : 0
    property real visualPosition: (control as T.Slider) ? (control as T.Slider).visualPosition : 0
    property bool hovered: control.hovered
    property bool pressed: (control as T.Slider) ? (control as T.Slider).pressed : false
    property bool visualFocus: control.visualFocus
    property bool usePreciseHandle: false

    // Off for the first millisecond, so a slider created with a value does not glide.
    property bool loaded: false

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    LayoutMirroring.enabled: false

    Behavior on x {
        enabled: root.loaded && !Tessaro.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Impl.Units.duration(Tessaro.Units.longDuration)
            velocity: Impl.Units.smoothedVelocity
        }
    }
    Behavior on y {
        enabled: root.loaded && !Tessaro.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Impl.Units.duration(Tessaro.Units.longDuration)
            velocity: Impl.Units.smoothedVelocity
        }
    }

    x: ((control as T.Slider) ? (control as T.Slider).horizontal
                              : !!(control as T.RangeSlider) && (control as T.RangeSlider).horizontal)
        ? control.leftPadding + visualPosition * (control.availableWidth - width)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: !((control as T.Slider) ? (control as T.Slider).horizontal
                               : !!(control as T.RangeSlider) && (control as T.RangeSlider).horizontal)
        ? control.topPadding + visualPosition * (control.availableHeight - height)
        : control.topPadding + (control.availableHeight - height) / 2

    radius: height / 2

    // A change into the highlight fades, the change back does not (see CheckIndicator).
    Behavior on border.color {
        enabled: targetValue !== undefined && (root.pressed || root.visualFocus || root.hovered)
            && root.border.color.valid
        ColorAnimation {
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    color: Tessaro.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: pressed || visualFocus || hovered ? Tessaro.Theme.focusColor : Impl.Theme.separatorColor()

    Impl.SmallBoxShadow {
        id: shadow
        radius: root.radius
        opacity: root.pressed ? 0 : 1
        visible: (root.control as Item).enabled
    }

    Impl.FocusRect {
        baseRadius: root.radius
        visible: root.visualFocus
    }

    Timer {
        id: awfulHackTimer
        interval: 1
        onTriggered: root.loaded = true
    }

    Component.onCompleted: awfulHackTimer.start()
}
