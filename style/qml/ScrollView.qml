import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

T.ScrollView {
    id: control

    // A scroll view with a surface of its own is a view; a bare one blends with its parent.
    Tessaro.Theme.colorSet: 0 // View, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: !background || !background.visible

    // Room beside the content for a bar while its background shows (an always-on bar whose
    // content does not fit), on the side where the bar stands; any other bar lies over the
    // content. The room sizes the content, and so both bars' sizes and showing, which would
    // feed back into it: with both bars always on, or content whose height follows its
    // width, each room decides whether a bar shows. So the rooms follow the bars once the
    // event queue is clear rather than within the change that moved them, and settle on the
    // next pass. Content that shows a bar only without its room (and hides it with it) would
    // flip for ever: after many flips in quick succession the rooms stay as they are until
    // the view is resized. A replaced bar without a background claims nothing.
    property real __verticalRoom: -1
    property real __horizontalRoom: -1
    property int __roomFlips

    leftPadding: mirrored && __verticalRoom >= 0 ? __verticalRoom : horizontalPadding
    rightPadding: !mirrored && __verticalRoom >= 0 ? __verticalRoom : horizontalPadding
    bottomPadding: __horizontalRoom >= 0 ? __horizontalRoom : verticalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    data: [
        // Beside the scrolled content, not inside it: the wheel also scrolls over the bars.
        Tessaro.WheelHandler {
            target: control.contentItem
        },
        // Each room is the bar's own thickness, which its background spans (a background given
        // back to a bar may keep an older size). Once the rooms have flipped many times in
        // quick succession, each keeps its value. In a hidden view the bars are hidden with it:
        // a room then follows the rules by which the bar and its background would show.
        Binding {
            target: control
            property: "__verticalRoom"
            delayed: true
            value: control.__roomFlips >= 32 ? control.__verticalRoom
                 : !!control.T.ScrollBar.vertical && !!control.T.ScrollBar.vertical.background
                   && (control.T.ScrollBar.vertical.background.visible
                       || !control.visible && control.T.ScrollBar.vertical.policy === T.ScrollBar.AlwaysOn
                          && control.T.ScrollBar.vertical.size < 1)
                   ? control.T.ScrollBar.vertical.width : -1
        },
        Binding {
            target: control
            property: "__horizontalRoom"
            delayed: true
            value: control.__roomFlips >= 32 ? control.__horizontalRoom
                 : !!control.T.ScrollBar.horizontal && !!control.T.ScrollBar.horizontal.background
                   && (control.T.ScrollBar.horizontal.background.visible
                       || !control.visible && control.T.ScrollBar.horizontal.policy === T.ScrollBar.AlwaysOn
                          && control.T.ScrollBar.horizontal.size < 1)
                   ? control.T.ScrollBar.horizontal.height : -1
        },
        // Flips that follow each other within this time count as one burst.
        Timer {
            id: roomFlipsTimer
            interval: 250
            onTriggered: {
                if (control.__roomFlips < 32)
                    control.__roomFlips = 0
            }
        }
    ]

    on__VerticalRoomChanged: control.__countRoomFlip()
    on__HorizontalRoomChanged: control.__countRoomFlip()
    onWidthChanged: __roomFlips = 0
    onHeightChanged: __roomFlips = 0

    function __countRoomFlip(): void {
        ++__roomFlips
        roomFlipsTimer.restart()
    }

    // The two thumbs show and fade together: either bar's activity is the other's. An
    // application that removes one bar leaves the other its own activity.
    T.ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.T.ScrollBar.horizontal ? control.T.ScrollBar.horizontal.active : false
    }
    T.ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.T.ScrollBar.vertical ? control.T.ScrollBar.vertical.active : false
    }
}
