import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Controls destroyed while their content is being laid out or animated: opened swipe
// delegates whose action is a button, buttons inside destroyed parents, content items in
// mid-movement. None may crash, warn or leave an item behind.
TestCase {
    id: testCase
    name: "Destruction"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Objects that must be gone by the end of a test. Each gets a child that counts its own
    // destruction: a reference held here would keep an object that the JavaScript heap owns
    // (the swipe's items) from being collected.
    property var tracked: []

    component Counter: QtObject {
        property int destroyed: 0
    }
    Counter {
        id: destroyedObjects
    }

    Component {
        id: destructionCounter
        QtObject {
            required property Counter counter
            Component.onDestruction: ++counter.destroyed
        }
    }

    function track(object) {
        verify(object, "object to track")
        tracked.push(String(object))
        verify(destructionCounter.createObject(object, { counter: destroyedObjects }))
    }

    function childNamed(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name)
                return item.children[i]
        }
        return null
    }

    // The content item and the label and icon items that its layout created.
    function trackContent(control) {
        const content = control.contentItem
        track(content)
        for (const name of ["labelItem", "iconItem"]) {
            const child = childNamed(content, name)
            if (child)
                track(child)
        }
    }

    function init() {
        tracked = []
        destroyedObjects.destroyed = 0
    }

    // Every tracked object is gone once deferred deletions and a garbage collection have run.
    function cleanup() {
        tryVerify(() => { gc(); return destroyedObjects.destroyed === tracked.length }, 2000,
                  "destroyed " + destroyedObjects.destroyed + " of " + tracked.join(", "))
    }

    Component {
        id: swipeWithButton
        SwipeDelegate {
            text: "Row"
            width: 150
            swipe.right: Button {
                width: parent.width
                height: parent.height
                text: "Delete"
            }
            swipe.left: Button {
                width: parent.width
                height: parent.height
                text: "Archive"
                icon.source: "qrc:/missing.png"
            }
        }
    }
    Component {
        id: swipeBehindButton
        SwipeDelegate {
            text: "Row"
            width: 150
            swipe.behind: ToolButton {
                width: parent.width
                height: parent.height
                text: "Undo"
            }
        }
    }

    // The button behind the row, once the swipe has created it.
    function swipeItem(delegate, side) {
        return side === "right" ? delegate.swipe.rightItem
            : side === "left" ? delegate.swipe.leftItem : delegate.swipe.behindItem
    }

    function test_openedSwipeDelegate_data() {
        return [
            { tag: "right, dragged open", component: swipeWithButton, side: "right", how: "drag" },
            { tag: "left, dragged open", component: swipeWithButton, side: "left", how: "drag" },
            { tag: "behind, dragged open", component: swipeBehindButton, side: "behind", how: "drag" },
            { tag: "right, opened by code", component: swipeWithButton, side: "right", how: "open" },
            { tag: "right, while opening", component: swipeWithButton, side: "right", how: "opening" },
            { tag: "right, while closing", component: swipeWithButton, side: "right", how: "closing" },
        ]
    }

    function test_openedSwipeDelegate(data) {
        const delegate = data.component.createObject(testCase, { y: 10 })
        verify(delegate)
        waitForRendering(delegate)
        const toLeft = data.side !== "left"
        if (data.how === "drag") {
            mouseDrag(delegate, delegate.width / 2, delegate.height / 2, toLeft ? -delegate.width : delegate.width, 0)
            tryCompare(delegate.swipe, "complete", true)
        } else {
            const edge = data.side === "left" ? SwipeDelegate.Left : SwipeDelegate.Right
            delegate.swipe.open(edge)
            if (data.how !== "opening")
                tryCompare(delegate.swipe, "complete", true)
            if (data.how === "closing")
                delegate.swipe.close()
            if (data.how !== "open")
                tryVerify(() => delegate.swipe.position < 0 && delegate.swipe.position > -1, 1000, "under way")
        }
        const button = swipeItem(delegate, data.side)
        verify(button)
        track(delegate)
        trackContent(delegate)
        delegate.destroy()
        wait(50)
        verifyOrphanedContent(button)
    }

    // Qt's swipe delegate leaves the items it created behind the row to the engine, which
    // deletes them with itself. Such a button lives on in destroyed contexts: resizing it
    // lays nothing out and animates nothing.
    function verifyOrphanedContent(button) {
        verify(button.parent === null)
        const label = childNamed(button.contentItem, "labelItem")
        verify(label)
        const labelRect = button.contentItem.labelRect
        const labelX = label.x
        button.width = 20
        button.height = 10
        wait(50)
        compare(button.contentItem.labelRect, labelRect)
        compare(label.x, labelX)
    }

    // The issue's own case: the row's button removes the row from the model.
    Component {
        id: listComponent
        ListView {
            width: 200
            height: 300
            model: ListModel {
                ListElement { name: "one" }
                ListElement { name: "two" }
                ListElement { name: "three" }
            }
            delegate: SwipeDelegate {
                required property string name
                width: ListView.view.width
                text: name
                swipe.right: Button {
                    width: parent.width
                    height: parent.height
                    text: "Delete"
                    onClicked: {
                        const row = parent as SwipeDelegate
                        const view = row.ListView.view
                        view.model.remove(view.indexAt(row.x + 1, row.y + 1))
                    }
                }
            }
        }
    }

    function test_rowRemovedByItsButton() {
        const list = createTemporaryObject(listComponent, testCase)
        verify(list)
        waitForRendering(list)
        const row = list.itemAtIndex(1)
        verify(row)
        mouseDrag(row, row.width / 2, row.height / 2, -row.width, 0)
        tryCompare(row.swipe, "complete", true)
        const button = row.swipe.rightItem
        track(row)
        trackContent(row)
        mouseClick(button)
        compare(list.count, 2)
        wait(50)
        verifyOrphanedContent(button)
    }

    // Controls whose size follows a parent that is destroyed (a parent created apart from the
    // control, so that the control outlives the parent's own destruction for a moment).
    Component {
        id: parentComponent
        Item {
            width: 200
            height: 60
        }
    }
    Component { id: button; Button { text: "Button"; icon.source: "qrc:/missing.png" } }
    Component { id: toolButton; ToolButton { text: "Tool" } }
    Component { id: roundButton; RoundButton { text: "R" } }
    Component { id: delayButton; DelayButton { text: "Delay" } }
    Component { id: tabButton; TabButton { text: "Tab" } }
    Component { id: checkBox; CheckBox { text: "Check" } }
    Component { id: radioButton; RadioButton { text: "Radio" } }
    Component { id: switchControl; Switch { text: "Switch" } }
    Component { id: itemDelegate; ItemDelegate { text: "Item" } }
    Component { id: checkDelegate; CheckDelegate { text: "Check" } }
    Component { id: radioDelegate; RadioDelegate { text: "Radio" } }
    Component { id: switchDelegate; SwitchDelegate { text: "Switch" } }
    Component { id: swipeDelegate; SwipeDelegate { text: "Swipe" } }

    function controlTable() {
        return [
            { tag: "Button", centred: true, component: button },
            { tag: "ToolButton", centred: true, component: toolButton },
            { tag: "RoundButton", centred: true, component: roundButton },
            { tag: "DelayButton", centred: true, component: delayButton },
            { tag: "TabButton", centred: true, component: tabButton },
            { tag: "CheckBox", component: checkBox },
            { tag: "RadioButton", component: radioButton },
            { tag: "Switch", component: switchControl },
            { tag: "ItemDelegate", component: itemDelegate },
            { tag: "CheckDelegate", component: checkDelegate },
            { tag: "RadioDelegate", component: radioDelegate },
            { tag: "SwitchDelegate", component: switchDelegate },
            { tag: "SwipeDelegate", component: swipeDelegate },
        ]
    }

    // The control is sized from its parent; as the parent lets go of it on destruction the
    // size binding re-runs and the content lays out again, with its Behaviors enabled.
    function test_insideDestroyedParent_data() {
        return controlTable()
    }

    function test_insideDestroyedParent(data) {
        const parentItem = parentComponent.createObject(testCase)
        const control = data.component.createObject(parentItem)
        verify(control)
        control.width = Qt.binding(() => control.parent ? control.parent.width : 0)
        control.height = Qt.binding(() => control.parent ? control.parent.height : 0)
        waitForRendering(control)
        wait(0)
        track(parentItem)
        track(control)
        trackContent(control)
        parentItem.destroy()
        wait(50)
    }

    // The same control as a static child of the destroyed item: one context for both.
    Component {
        id: staticChildComponent
        Item {
            width: 200
            height: 60
            Button {
                width: parent.width
                height: parent.height
                text: "Inside"
            }
        }
    }

    function test_staticChildOfDestroyedParent() {
        const parentItem = staticChildComponent.createObject(testCase)
        waitForRendering(parentItem)
        wait(0)
        track(parentItem)
        trackContent((parentItem as Item).children[0])
        parentItem.destroy()
        wait(50)
    }

    // Destroyed while the label glides to a new place and fades, or while the indicator,
    // background or check mark animates.
    function test_destroyedMidAnimation_data() {
        return controlTable()
    }

    function test_destroyedMidAnimation(data) {
        const control = data.component.createObject(testCase, { width: 120, height: 40 })
        verify(control)
        waitForRendering(control)
        wait(0)
        const label = childNamed(control.contentItem, "labelItem")
        verify(label)
        control.width = 300
        control.text = control.text + " and more"
        if (control.checkable)
            control.toggle()
        mousePress(control)
        // A Behavior took the move over: the label is still on its way.
        if (data.centred)
            verify(label.x !== control.contentItem.labelRect.x, "label still moving")
        track(control)
        trackContent(control)
        control.destroy()
        wait(50)
        mouseRelease(testCase)
    }

    // An item created, then destroyed before its first layout has settled its animations.
    function test_destroyedBeforeSettled_data() {
        return controlTable()
    }

    function test_destroyedBeforeSettled(data) {
        const control = data.component.createObject(testCase)
        verify(control)
        track(control)
        trackContent(control)
        control.destroy()
        wait(50)
    }

    // The content keeps working while its window goes: nothing to crash either.
    Component {
        id: windowComponent
        Window {
            width: 200
            height: 100
            visible: true
            SwipeDelegate {
                width: parent.width
                text: "Row"
                swipe.right: Button {
                    width: parent.width
                    height: parent.height
                    text: "Delete"
                }
            }
        }
    }

    function test_windowClosedWithOpenedSwipe() {
        const window = windowComponent.createObject(testCase) as Window
        const delegate = window.contentItem.children[0] as SwipeDelegate
        verify(window)
        tryCompare(window, "active", true)
        delegate.swipe.open(SwipeDelegate.Right)
        tryCompare(delegate.swipe, "complete", true)
        const button = delegate.swipe.rightItem
        track(delegate)
        trackContent(delegate)
        window.destroy()
        wait(50)
        verifyOrphanedContent(button)
    }

    // Pieces destroyed while they fade, slide, turn or blink; a loader that holds a fading
    // item goes with them.
    Component { id: popup; Popup { width: 100; height: 60 } }
    Component { id: toolTip; ToolTip { text: "Tip" } }
    Component { id: scrollBar; ScrollBar { size: 0.3; height: 100; policy: ScrollBar.AsNeeded } }
    Component { id: slider; Slider { width: 150 } }
    Component { id: busyIndicator; BusyIndicator { running: false } }
    Component { id: progressBar; ProgressBar { width: 150 } }
    Component { id: textField; TextField { width: 150; text: "Text" } }
    Component {
        id: menuItem
        T.MenuItem {
            id: item
            width: 200
            height: 30
            background: Impl.MenuItemBackground { control: item }
        }
    }

    function test_destroyedWhileFading_data() {
        return [
            { tag: "popup opening", component: popup, start: p => p.open() },
            { tag: "tool tip opening", component: toolTip, start: t => t.open() },
            { tag: "scroll bar fading out", component: scrollBar, start: b => { b.active = true; b.active = false } },
            { tag: "slider handle moving", component: slider, start: s => s.value = 0.9 },
            { tag: "busy indicator turning", component: busyIndicator, start: b => b.running = true },
            { tag: "progress bar striping", component: progressBar, start: p => p.indeterminate = true },
            { tag: "text cursor blinking", component: textField, start: t => t.forceActiveFocus() },
            { tag: "menu item background fading in", component: menuItem, start: m => {
                m.highlighted = true
                m.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
            } },
        ]
    }

    function test_destroyedWhileFading(data) {
        const object = data.component.createObject(testCase)
        verify(object)
        waitForRendering(testCase)
        data.start(object)
        wait(20)
        track(object)
        object.destroy()
        wait(50)
    }

    // A building block of the style given to a control as its piece, and the control
    // destroyed first: the piece stays quiet and shows nothing of the gone control.
    Component {
        id: busyWithOwnPiece
        Item {
            property alias control: control
            property alias piece: piece
            Impl.BusyIndicatorContent { id: piece; control: control }
            BusyIndicator { id: control; contentItem: piece }
        }
    }
    Component {
        id: barWithOwnPiece
        Item {
            property alias control: control
            property alias piece: piece
            Impl.ProgressBarContent { id: piece; control: control }
            ProgressBar { id: control; value: 0.5; contentItem: piece }
        }
    }

    function test_controlDestroyedBeforeItsPiece_data() {
        return [
            { tag: "busy indicator running", component: busyWithOwnPiece, start: b => {},
              shows: p => p.visible },
            { tag: "busy indicator fading out", component: busyWithOwnPiece, start: b => b.running = false,
              shows: p => p.visible },
            // The fill, or the stripes' band.
            { tag: "progress bar determinate", component: barWithOwnPiece, start: p => {},
              shows: p => p.children[0].visible || !!p.children[1].item },
            { tag: "progress bar striping", component: barWithOwnPiece, start: p => p.indeterminate = true,
              shows: p => p.children[0].visible || !!p.children[1].item },
        ]
    }
    function test_controlDestroyedBeforeItsPiece(data) {
        const holder = createTemporaryObject(data.component, testCase)
        verify(holder)
        const piece = holder.piece
        waitForRendering(testCase)
        data.start(holder.control)
        wait(20)
        piece.parent = holder
        holder.control.destroy()
        tryCompare(piece, "control", null)
        tryVerify(() => !data.shows(piece), 5000, "nothing of the control shows")
    }

    // Pressed twice, then destroyed with its selection and cursor pieces: as a double click
    // (a word selected), and as a second press that comes before the first one's release.
    Component { id: textAreaComponent; TextArea { text: "one two three"; width: 200 } }
    function test_textAreaPressedTwice_data() {
        return [
            { tag: "double click", press: a => mouseDoubleClickSequence(a, 20, a.height / 2), selects: true },
            { tag: "second press before release", press: a => {
                mousePress(a, 20, a.height / 2)
                mousePress(a, 20, a.height / 2)
                mouseRelease(a, 20, a.height / 2)
            }, selects: false },
        ]
    }
    function test_textAreaPressedTwice(data) {
        const area = textAreaComponent.createObject(testCase)
        verify(area)
        waitForRendering(area)
        data.press(area)
        compare(area.selectedText.length > 0, data.selects)
        verify(area.activeFocus)
        track(area)
        area.destroy()
        wait(50)
    }
}
