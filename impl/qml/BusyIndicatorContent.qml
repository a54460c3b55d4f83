import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Content of the busy indicator: the framework's turning "process-working" icon, shown while
// the indicator runs and fading in and out with it.
Item {
    id: content

    property T.BusyIndicator control

    // Effective visibility: also false while the control or an ancestor is hidden; an item in
    // no window counts as hidden.
    readonly property bool animationShouldBeRunning: visible
        && Window.visibility !== Window.Hidden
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

    implicitWidth: Tessaro.Units.gridUnit * 2
    implicitHeight: implicitWidth

    // A number animation, not an animator: an animator runs only while its window draws. One
    // started out of every window (a closed pop-up's content) waits for one, and one under way
    // when its window hides waits for the window to show again; both keep the animation clock
    // ticking meanwhile. This fade ends on time wherever the item is.
    Behavior on opacity {
        NumberAnimation {
            id: fade
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    // A piece that outlives its indicator shows nothing.
    opacity: !!control && control.running ? 1 : 0
    // Shown until the fade-out has ended. The opacity stays above 0 until then, so whichever
    // of these is read first when `running` turns false, the content never reads as hidden
    // while it still fades out (the turn would stop and restart at another phase).
    visible: !!control && control.running || fade.running || opacity > 0

    onAnimationShouldBeRunningChanged: startOrStopAnimation()
    Component.onCompleted: startOrStopAnimation()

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
        from: 0
        to: 360
        duration: 2000
        loops: Animation.Infinite
    }
}
