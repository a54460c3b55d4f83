import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl

// Content of the busy indicator: the framework's turning "process-working" icon, shown while
// the indicator runs and fading in and out with it.
WindowVisibleItem {
    id: content

    property T.BusyIndicator control

    // Effective visibility: also false while the control or an ancestor is hidden.
    readonly property bool animationShouldBeRunning: visible
        && windowVisible
        && Tessaro.Units.longDuration > 1

    // Every indicator takes its phase from the wall clock, so all of them turn in step
    // however far apart they were started. An animator that runs ignores new `from`
    // and `to` values: they are set before it starts, and `running` is never bound.
    function startOrStopAnimation(): void {
        if (rotationAnimator.running === animationShouldBeRunning)
            return
        if (animationShouldBeRunning) {
            var startAngle = clockPhase() * 360
            rotationAnimator.from = startAngle
            rotationAnimator.to = startAngle + 360
        }
        rotationAnimator.running = animationShouldBeRunning
    }
    // Apart, as the clock is read only interpreted: the rest of the above compiles.
    function clockPhase(): real {
        return (Date.now() % rotationAnimator.duration) / rotationAnimator.duration
    }
    // Apart too, as Qt.callLater is called only interpreted: the handler below compiles.
    function stopLater(): void {
        Qt.callLater(startOrStopAnimation)
    }

    implicitWidth: Tessaro.Units.gridUnit * 2
    implicitHeight: implicitWidth

    // A number animation, not an animator: an indicator started while a closed pop-up holds
    // it out of every window would otherwise fade in only once a window shows it, and keep
    // the animation clock ticking meanwhile.
    Behavior on opacity {
        NumberAnimation {
            id: fade
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    opacity: control.running ? 1 : 0
    // Shown until the fade-out has ended.
    visible: control.running || fade.running

    // A stop is judged once the change has settled: when `running` turns false the
    // content may read as hidden for a moment, until the fade-out has started. The first
    // value that lets it run starts it, as the property is false until its binding runs.
    onAnimationShouldBeRunningChanged: {
        if (animationShouldBeRunning)
            startOrStopAnimation()
        else
            stopLater()
    }

    Tessaro.Icon {
        id: icon

        anchors.centerIn: parent
        width: Math.min(content.width, content.height)
        height: width
        source: "process-working-symbolic"
    }

    RotationAnimator {
        id: rotationAnimator
        target: icon
        to: 360
        duration: 2000
        loops: Animation.Infinite
    }
}
