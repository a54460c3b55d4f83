import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.ButtonFace {
    id: root

    required property T.Control control
    property real position: __slider ? __slider.position : 0
    property real visualPosition: __slider ? __slider.visualPosition : 0
    property bool hovered: control.hovered
    property bool pressed: __slider ? __slider.pressed : false
    visualFocus: control.visualFocus
    property bool usePreciseHandle: false

    // Off for the first millisecond, so a slider created with a value does not glide.
    property bool loaded: false

    // The control as the type it is, so that reading its members compiles.
    readonly property T.Slider __slider: control as T.Slider
    readonly property T.RangeSlider __rangeSlider: control as T.RangeSlider
    readonly property bool __horizontal: __slider ? __slider.horizontal
                                                  : !!__rangeSlider && __rangeSlider.horizontal

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    LayoutMirroring.enabled: false

    Behavior on x {
        enabled: root.loaded && !Tessaro.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Tessaro.Units.longDuration
            velocity: Impl.Units.smoothedVelocity
        }
    }
    Behavior on y {
        enabled: root.loaded && !Tessaro.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Tessaro.Units.longDuration
            velocity: Impl.Units.smoothedVelocity
        }
    }

    x: __horizontal
        ? control.leftPadding + visualPosition * (control.availableWidth - width)
        : control.leftPadding + (control.availableWidth - width) / 2
    y: !__horizontal
        ? control.topPadding + visualPosition * (control.availableHeight - height)
        : control.topPadding + (control.availableHeight - height) / 2

    down: pressed
    highlightBorder: pressed || visualFocus || hovered
    idleBorderColor: Impl.Theme.separatorColor()

    radius: height / 2
    border.width: Impl.Units.smallBorder

    Timer {
        id: awfulHackTimer
        interval: 1
        onTriggered: root.loaded = true
    }

    Component.onCompleted: awfulHackTimer.start()
}
