import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest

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

    // A closed pop-up's content is out of every window. A change made to it then, or by its
    // closing, starts no animation that waits for a window: such an animation draws nothing
    // and keeps the animation clock ticking until the pop-up opens again.
    Component {
        id: closedContent
        Popup {
            property alias button: button
            property alias radio: radio
            property alias tabBar: tabBar
            property alias stack: stack
            property alias delay: delay
            property alias busy: busy
            property alias pages: pages
            Column {
                Button { id: button; text: "Short" }
                RadioButton { id: radio; text: "Radio" }
                TabBar {
                    id: tabBar
                    TabButton { text: "First" }
                    TabButton { text: "Second" }
                }
                StackView {
                    id: stack
                    width: 100
                    height: 40
                    initialItem: Item {}
                }
                DelayButton { id: delay; text: "Hold"; delay: 100 }
                BusyIndicator { id: busy; running: false }
                PageIndicator { id: pages; count: 3 }
            }
        }
    }
    Component {
        id: pageComponent
        Item {}
    }
    Component {
        id: barsOnly
        Dialog {
            title: "Apply changes"
            standardButtons: T.Dialog.Ok | T.Dialog.Cancel
        }
    }

    function test_closedContentStartsNoEndlessAnimation_data() {
        return [
            // Closing alone: the content lays out again as it leaves the window.
            { tag: "closing only", change: p => {} },
            { tag: "label moves", change: p => { p.button.text = "A much longer text" } },
            { tag: "icon appears", change: p => { p.button.icon.name = "document-open" } },
            { tag: "radio checked", change: p => { p.radio.checked = true } },
            { tag: "tab changed", change: p => { p.tabBar.currentIndex = 1 } },
            { tag: "page pushed", change: p => { p.stack.push(pageComponent) } },
            { tag: "delay button checked", change: p => { p.delay.checked = true } },
            { tag: "busy indicator started", change: p => { p.busy.running = true } },
            { tag: "page indicator moved", change: p => { p.pages.currentIndex = 2 } },
        ]
    }
    function test_closedContentStartsNoEndlessAnimation(data) {
        const popup = createTemporaryObject(closedContent, testCase)
        verify(popup)
        popup.open()
        tryCompare(popup, "opened", true)
        popup.close()
        tryCompare(popup, "visible", false)
        data.change(popup)
        compare(idleFrames(), 0, "frames rendered with the pop-up closed")
        compare(SolvaneTest.runningAnimations(popup), 0, "animations still running")
    }

    // A dialog of a title and buttons alone shrinks when it closes, and its buttons with it.
    function test_barsOnlyDialogLeavesTheClockStopped() {
        const dialog = createTemporaryObject(barsOnly, testCase)
        verify(dialog)
        for (let i = 0; i < 2; ++i) {
            dialog.open()
            tryCompare(dialog, "opened", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(idleFrames(), 0, "frames rendered with the dialog closed")
            compare(SolvaneTest.runningAnimations(dialog), 0, "animations still running")
        }
    }
}
