import QtQuick
import QtQuick.Controls
import QtTest

// An idle window with the containers, bars and views renders no frames, also after a
// page slide, a page move and a handle drag have settled.
TestCase {
    id: testCase
    name: "IdleFramesContainers"
    width: 700
    height: 500
    visible: true
    when: windowShown

    property int frames: 0

    Connections {
        target: testCase.Window.window
        function onFrameSwapped() { testCase.frames += 1 }
    }

    Component {
        id: scene
        Page {
            property alias stack: stack
            property alias swipe: swipe
            property alias split: split
            width: 700
            height: 500
            header: ToolBar {
                Row {
                    ToolButton { text: "Tool" }
                    ToolSeparator {}
                    ToolButton { text: "Other" }
                }
            }
            footer: TabBar {
                TabButton { text: "One" }
                TabButton { text: "Two" }
            }
            SplitView {
                id: split
                anchors.fill: parent
                Column {
                    SplitView.preferredWidth: 250
                    spacing: 4
                    Control {}
                    Container {}
                    Pane { Label { text: "Pane" } }
                    Frame { Label { text: "Frame" } }
                    GroupBox { title: "Group"; Label { text: "Inside" } }
                }
                StackView {
                    id: stack
                    SplitView.preferredWidth: 200
                    initialItem: Rectangle { color: "lightsteelblue" }
                }
                SwipeView {
                    id: swipe
                    Rectangle { color: "wheat" }
                    Rectangle { color: "tan" }
                }
            }
        }
    }

    Component {
        id: stackPage
        Rectangle { color: "olive" }
    }

    function idle(what, settle) {
        wait(settle)
        frames = 0
        wait(700)
        compare(frames, 0, "frames rendered while idle " + what)
    }

    function test_idleWindowRendersNothing() {
        const page = createTemporaryObject(scene, testCase)
        verify(page)
        // The swipe view's list puts its current page back in place as the split view
        // sizes it, over a good second (as under Qt's own styles), then rests.
        idle("after creation", 1500)

        page.stack.push(stackPage)
        tryCompare(page.stack, "busy", false)
        idle("after a push", 300)
        page.swipe.currentIndex = 1
        tryCompare(page.swipe.contentItem, "contentX", page.swipe.width)
        idle("after a page move", 300)
        mouseMove(page.split, 251, 200)
        mouseDrag(page.split, 252, 200, 30, 0)
        idle("after a handle drag", 300)
    }
}
