import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest

// An idle window with an open dialog, drawer and tool tip renders no frames once their
// fades have settled; opening and closing them again leaves it idle.
TestCase {
    id: testCase
    name: "IdleFramesDialogs"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property int frames: 0

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { testCase.frames += 1 }
    }

    Component {
        id: scene
        Item {
            property alias dialog: dialog
            property alias drawer: drawer
            property alias tipped: tipped
            anchors.fill: parent

            DialogButtonBox {
                y: 540
                width: 400
                standardButtons: T.Dialog.Ok | T.Dialog.Cancel
            }
            Button {
                id: tipped
                x: 500
                y: 300
                text: "Tipped"
                ToolTip.text: "A tool tip"
                ToolTip.delay: 0
            }
            Dialog {
                id: dialog
                x: 200
                y: 100
                title: "A dialog"
                standardButtons: T.Dialog.Ok | T.Dialog.Cancel
                Label { text: "Content" }
            }
            Drawer {
                id: drawer
                width: 160
                height: testCase.height
                modal: false
                dim: false
            }
        }
    }

    function idleFrames() {
        // Let fades and first layouts finish.
        wait(600)
        frames = 0
        wait(700)
        return frames
    }

    function test_idleWindowRendersNothing() {
        const s = createTemporaryObject(scene, testCase)
        verify(s)
        compare(idleFrames(), 0, "frames rendered while idle")

        s.dialog.open()
        s.drawer.open()
        s.tipped.ToolTip.visible = true
        tryCompare(s.dialog, "opened", true)
        tryCompare(s.drawer, "opened", true)
        tryCompare(s.tipped.ToolTip.toolTip, "opened", true)
        compare(idleFrames(), 0, "frames rendered with the pop-ups open")

        s.dialog.close()
        s.drawer.close()
        s.tipped.ToolTip.visible = false
        tryCompare(s.dialog, "visible", false)
        tryCompare(s.drawer, "visible", false)
        compare(idleFrames(), 0, "frames rendered after they closed")
    }
}
