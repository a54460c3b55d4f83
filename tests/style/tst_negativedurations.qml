import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro

// A broken configuration gives the framework negative durations. No animation is handed a
// negative duration (Qt refuses one with a warning, which fails the test): the controls
// show their changes at once and keep working, whether the durations turn negative before
// the controls are made or while they are shown.
TestCase {
    id: testCase
    name: "NegativeDurations"
    width: 640
    height: 480
    visible: true
    when: windowShown

    property var savedDurations: []

    function initTestCase() {
        savedDurations = [Tessaro.Units.veryShortDuration, Tessaro.Units.shortDuration,
                          Tessaro.Units.longDuration, Tessaro.Units.veryLongDuration]
    }
    function cleanup() {
        setDurations(savedDurations)
    }
    function setDurations(d) {
        verify(SolvaneTest.setFrameworkDurations(d[0], d[1], d[2], d[3]))
        compare(Tessaro.Units.veryLongDuration, d[3])
    }

    Component {
        id: sceneComponent
        Item {
            id: scene
            anchors.fill: parent

            property alias flow: flow
            property alias checkBox: checkBox
            property alias switchControl: switchControl
            property alias busy: busy
            property alias bar: bar
            property alias slider: slider
            property alias rangeSlider: rangeSlider
            property alias dial: dial
            property alias combo: combo
            property alias field: field
            property alias tabBar: tabBar
            property alias pages: pages
            property alias list: list
            property alias popup: popup
            property alias dialog: dialog
            property alias menu: menu
            property alias menuBar: menuBar
            property alias drawer: drawer
            property alias toolTipButton: toolTipButton

            MenuBar {
                id: menuBar
                Menu {
                    title: "&File"
                    MenuItem { text: "Open" }
                    MenuItem { text: "Save"; checkable: true }
                }
            }

            Flow {
                id: flow
                y: menuBar.height
                width: 420
                spacing: 4
                Button { text: "Button" }
                Button { id: toolTipButton; text: "Tip"; ToolTip.text: "Tip"; ToolTip.visible: pressed }
                RoundButton { text: "R" }
                ToolButton { text: "Tool" }
                DelayButton { text: "Hold"; delay: 100 }
                CheckBox { id: checkBox; text: "Check" }
                RadioButton { text: "Radio" }
                Switch { id: switchControl; text: "Switch" }
                CheckDelegate { text: "Check" }
                RadioDelegate { text: "Radio" }
                SwitchDelegate { text: "Switch" }
                ItemDelegate { text: "Item" }
                BusyIndicator { id: busy; running: false }
                ProgressBar { id: bar; value: 0.5 }
                Slider { id: slider; value: 0.2 }
                RangeSlider { id: rangeSlider; first.value: 0.2; second.value: 0.6 }
                Dial { id: dial; value: 0.3 }
                SpinBox { value: 5 }
                ComboBox { id: combo; model: ["One", "Two", "Three"] }
                ComboBox { editable: true; model: ["One", "Two"] }
                TextField { id: field; text: "Text" }
                TabBar {
                    id: tabBar
                    TabButton { text: "One" }
                    TabButton { text: "Two" }
                }
                PageIndicator { id: pages; count: 4; interactive: true }
            }

            ListView {
                id: list
                x: 440
                y: menuBar.height
                width: 180
                height: 200
                clip: true
                model: 100
                delegate: ItemDelegate { text: "Row " + index; width: ListView.view.width }
                ScrollBar.vertical: ScrollBar {}
                ScrollIndicator.horizontal: ScrollIndicator {}
            }

            Popup { id: popup; x: 40; y: 40; width: 100; height: 60 }
            Dialog { id: dialog; title: "Dialog"; modal: true; standardButtons: Dialog.Ok | Dialog.Cancel }
            Menu {
                id: menu
                MenuItem { text: "First" }
                MenuItem { text: "Second"; checkable: true }
                Menu { title: "More"; MenuItem { text: "Inner" } }
            }
            Drawer { id: drawer; width: 120; height: scene.height; dim: true }
        }
    }

    function openAndClose(popup) {
        popup.open()
        tryCompare(popup, "opened", true)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // Everything that moves, fades or glides, once.
    function exercise(scene) {
        // Presses, hovers and focus on every control of the flow.
        for (let i = 0; i < scene.flow.children.length; ++i) {
            const control = scene.flow.children[i]
            if (!(control instanceof T.Control))
                continue
            mouseMove(control)
            mousePress(control)
            mouseRelease(control)
            control.forceActiveFocus(Qt.TabFocusReason)
        }
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        scene.checkBox.toggle()
        scene.switchControl.toggle()
        verify(scene.checkBox.checked === scene.switchControl.checked)
        scene.busy.running = true
        scene.busy.running = false
        scene.bar.indeterminate = true
        wait(20)
        scene.bar.indeterminate = false
        scene.bar.value = 0.9
        scene.slider.value = 0.8
        scene.rangeSlider.second.value = 0.9
        scene.dial.value = 0.9
        scene.tabBar.currentIndex = 1
        scene.tabBar.currentIndex = 0
        scene.pages.currentIndex = 2
        scene.field.forceActiveFocus()
        keyClick(Qt.Key_End)
        // Scrolled: the bar and the indicator turn active and fade out after a while.
        scene.list.contentY = 400
        scene.list.flick(0, -500)

        openAndClose(scene.popup)
        openAndClose(scene.dialog)
        openAndClose(scene.drawer)
        scene.menu.open()
        tryCompare(scene.menu, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        scene.menu.close()
        tryCompare(scene.menu, "visible", false)
        scene.combo.popup.open()
        tryCompare(scene.combo.popup, "opened", true)
        keyClick(Qt.Key_Down)
        scene.combo.popup.close()
        tryCompare(scene.combo.popup, "visible", false)
        const menuBarItem = scene.menuBar.itemAt(0)
        mouseClick(menuBarItem)
        tryCompare(scene.menuBar.menus[0], "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(scene.menuBar.menus[0], "visible", false)
        mousePress(scene.toolTipButton)
        tryCompare(scene.toolTipButton.ToolTip.toolTip, "opened", true)
        mouseRelease(scene.toolTipButton)
        tryCompare(scene.toolTipButton.ToolTip.toolTip, "visible", false)
        wait(50)
    }

    function test_negative_data() {
        return [
            { tag: "-1", value: -1 },
            { tag: "-100", value: -100 },
            { tag: "-1000", value: -1000 },
            { tag: "INT_MIN", value: -2147483648 },
        ]
    }
    // Negative before the controls are made, and turning negative while they are shown.
    function test_negative(data) {
        const negative = [data.value, data.value, data.value, data.value]
        setDurations(negative)
        const early = createTemporaryObject(sceneComponent, testCase)
        verify(early)
        waitForRendering(early)
        exercise(early)
        early.destroy()
        wait(0)

        setDurations(savedDurations)
        const late = createTemporaryObject(sceneComponent, testCase)
        waitForRendering(late)
        setDurations(negative)
        exercise(late)
    }
}
