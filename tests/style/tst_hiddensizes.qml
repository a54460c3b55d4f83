import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest

// A control takes the same implicit size whether it was made inside a hidden item (a page
// behind a tab bar, a loader's item before it shows) or shown, before it shows and after,
// and again once hidden: a layout sizes it by what it reports while hidden.
TestCase {
    id: testCase
    name: "HiddenSizes"
    width: 640
    height: 480
    visible: true
    when: windowShown

    Item {
        id: hiddenParent
        visible: false
        width: 400
        height: 400
    }
    Item {
        id: shownParent
        width: 400
        height: 400
    }

    readonly property string label: "Use dark title bar"

    // Every type that is an item, with the decorations that show only in some states.
    function test_sizes_data() {
        const t = "text: '" + label + "'"
        return [
            { tag: "AbstractButton", source: "AbstractButton { " + t + " }" },
            { tag: "BusyIndicator", source: "BusyIndicator {}" },
            { tag: "Button", source: "Button { " + t + " }" },
            { tag: "Button with icon", source: "Button { " + t + "; icon.name: 'document-open' }" },
            { tag: "CheckBox", source: "CheckBox { " + t + " }" },
            { tag: "CheckBox checked", source: "CheckBox { " + t + "; checked: true }" },
            { tag: "CheckBox partially checked", source: "CheckBox { " + t + "; tristate: true; checkState: Qt.PartiallyChecked }" },
            { tag: "CheckBox disabled", source: "CheckBox { " + t + "; enabled: false }" },
            { tag: "CheckBox mirrored", source: "CheckBox { " + t + "; LayoutMirroring.enabled: true }" },
            { tag: "CheckBox without text", source: "CheckBox {}" },
            { tag: "CheckDelegate", source: "CheckDelegate { " + t + " }" },
            { tag: "ComboBox", source: "ComboBox { model: ['One', 'Two'] }" },
            { tag: "ComboBox empty", source: "ComboBox {}" },
            { tag: "ComboBox editable", source: "ComboBox { editable: true; model: ['One'] }" },
            { tag: "ComboBox flat", source: "ComboBox { flat: true; model: ['One'] }" },
            { tag: "Container", source: "Container {}" },
            { tag: "Control", source: "Control {}" },
            { tag: "DelayButton", source: "DelayButton { " + t + " }" },
            { tag: "Dial", source: "Dial {}" },
            { tag: "DialogButtonBox", source: "DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }" },
            { tag: "Frame", source: "Frame { CheckBox { " + t + " } }" },
            { tag: "GroupBox", source: "GroupBox { title: 'Theme'; CheckBox { " + t + " } }" },
            { tag: "HorizontalHeaderView", source: "HorizontalHeaderView {}" },
            { tag: "ItemDelegate", source: "ItemDelegate { " + t + "; icon.name: 'document-open' }" },
            { tag: "Label", source: "Label { " + t + " }" },
            { tag: "MenuBar", source: "MenuBar { Menu { title: 'File' } Menu { title: 'Edit' } }" },
            { tag: "MenuBarItem", source: "MenuBarItem { text: 'File' }" },
            { tag: "MenuItem", source: "MenuItem { " + t + " }" },
            { tag: "MenuItem checkable", source: "MenuItem { " + t + "; checkable: true; checked: true }" },
            { tag: "MenuItem exclusive", source: "MenuItem { " + t + "; checkable: true; autoExclusive: true }" },
            { tag: "MenuItem mirrored", source: "MenuItem { " + t + "; checkable: true; LayoutMirroring.enabled: true }" },
            { tag: "MenuSeparator", source: "MenuSeparator {}" },
            { tag: "MobileTextActionsToolBar", source: "MobileTextActionsToolBar {}" },
            { tag: "Page", source: "Page { CheckBox { " + t + " } }" },
            { tag: "PageIndicator", source: "PageIndicator { count: 4 }" },
            { tag: "Pane", source: "Pane { Switch { " + t + " } }" },
            { tag: "ProgressBar", source: "ProgressBar { indeterminate: true }" },
            { tag: "RadioButton", source: "RadioButton { " + t + " }" },
            { tag: "RadioDelegate", source: "RadioDelegate { " + t + " }" },
            { tag: "RangeSlider", source: "RangeSlider {}" },
            { tag: "RoundButton", source: "RoundButton { text: 'R' }" },
            { tag: "ScrollBar", source: "ScrollBar { size: 0.5 }" },
            { tag: "ScrollBar always on", source: "ScrollBar { policy: ScrollBar.AlwaysOn; size: 0.5 }" },
            { tag: "ScrollBar always on, content fits", source: "ScrollBar { policy: ScrollBar.AlwaysOn; size: 1 }" },
            { tag: "ScrollIndicator", source: "ScrollIndicator { size: 0.5 }" },
            { tag: "ScrollView", source: "ScrollView { width: 100; height: 100; Item { implicitWidth: 300; implicitHeight: 300 } }" },
            { tag: "ScrollView always on", source: "ScrollView { width: 100; height: 100; ScrollBar.vertical.policy: ScrollBar.AlwaysOn; "
                                                 + "ScrollBar.horizontal.policy: ScrollBar.AlwaysOn; Item { implicitWidth: 300; implicitHeight: 300 } }" },
            { tag: "ScrollView always on, content fits", source: "ScrollView { width: 100; height: 100; ScrollBar.vertical.policy: ScrollBar.AlwaysOn; "
                                                 + "Item { implicitWidth: 50; implicitHeight: 50 } }" },
            { tag: "Slider", source: "Slider {}" },
            { tag: "SpinBox", source: "SpinBox {}" },
            { tag: "SplitView", source: "SplitView { Item { implicitWidth: 50 } Item { implicitWidth: 50 } }" },
            { tag: "StackView", source: "StackView {}" },
            { tag: "SwipeDelegate", source: "SwipeDelegate { " + t + " }" },
            { tag: "SwipeView", source: "SwipeView { Item {} }" },
            { tag: "Switch", source: "Switch { " + t + " }" },
            { tag: "SwitchDelegate", source: "SwitchDelegate { " + t + " }" },
            { tag: "TabBar", source: "TabBar { TabButton { text: 'One' } TabButton { text: 'Two' } }" },
            { tag: "TabBar empty", source: "TabBar {}" },
            { tag: "TabBar footer", source: "TabBar { position: TabBar.Footer; TabButton { text: 'One' } }" },
            { tag: "TabButton", source: "TabButton { text: 'One' }" },
            { tag: "TextArea", source: "TextArea { placeholderText: 'Hint' }" },
            { tag: "TextField", source: "TextField { placeholderText: 'Hint' }" },
            { tag: "ToolBar", source: "ToolBar { ToolButton { text: 'Open' } }" },
            { tag: "ToolBar empty", source: "ToolBar {}" },
            { tag: "ToolBar footer", source: "ToolBar { position: ToolBar.Footer }" },
            { tag: "ToolButton", source: "ToolButton { text: 'Open' }" },
            { tag: "ToolButton with menu arrow", source: "ToolButton { text: 'Open'; __showMenuArrow: true }" },
            { tag: "ToolSeparator", source: "ToolSeparator {}" },
            { tag: "Tumbler", source: "Tumbler { model: 5 }" },
            { tag: "VerticalHeaderView", source: "VerticalHeaderView {}" },
        ]
    }
    function test_sizes(data) {
        const source = "import QtQuick; import QtQuick.Controls; " + data.source
        const shown = createTemporaryQmlObject(source, shownParent)
        const hidden = createTemporaryQmlObject(source, hiddenParent)
        verify(!hidden.visible)
        compare(hidden.implicitWidth, shown.implicitWidth, "made hidden: width")
        compare(hidden.implicitHeight, shown.implicitHeight, "made hidden: height")
        // A loader's item before the loader shows.
        const loader = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; Loader { visible: false; "
                                                + "sourceComponent: Component { " + data.source + " } }", shownParent)
        compare(loader.item.implicitWidth, shown.implicitWidth, "loaded hidden: width")
        compare(loader.item.implicitHeight, shown.implicitHeight, "loaded hidden: height")

        hiddenParent.visible = true
        waitForRendering(hidden)
        compare(hidden.implicitWidth, shown.implicitWidth, "shown: width")
        compare(hidden.implicitHeight, shown.implicitHeight, "shown: height")

        hiddenParent.visible = false
        compare(hidden.implicitWidth, shown.implicitWidth, "hidden again: width")
        compare(hidden.implicitHeight, shown.implicitHeight, "hidden again: height")
    }
    function cleanup() {
        hiddenParent.visible = false
    }

    // A closed menu holds its items hidden: they open as wide as they are while closed.
    function test_closedMenu() {
        const menu = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; Menu {
            MenuItem { text: '" + label + "'; checkable: true }
            MenuItem { text: 'Show hidden files'; checkable: true; checked: true }
        }", testCase)
        const widths = [menu.itemAt(0).implicitWidth, menu.itemAt(1).implicitWidth]
        menu.open()
        tryCompare(menu, "opened", true)
        compare([menu.itemAt(0).implicitWidth, menu.itemAt(1).implicitWidth], widths)
        menu.close()
        tryCompare(menu, "visible", false)
        compare([menu.itemAt(0).implicitWidth, menu.itemAt(1).implicitWidth], widths)
    }

    // A preferences window: the second tab's page, made hidden, holds check boxes with long
    // labels beside a group box; once the tab is chosen every label shows whole.
    Component {
        id: preferences
        ColumnLayout {
            property alias bar: bar
            property alias column: column
            property alias darkTitleBar: darkTitleBar
            property alias disabledBox: disabledBox
            property alias switchBox: switchBox
            anchors.fill: parent
            TabBar {
                id: bar
                Layout.fillWidth: true
                TabButton { text: "General" }
                TabButton { text: "Appearance" }
            }
            StackLayout {
                currentIndex: bar.currentIndex
                Layout.fillWidth: true
                Layout.fillHeight: true
                Item {}
                RowLayout {
                    GroupBox {
                        title: "Colours"
                        Layout.fillHeight: true
                        ColumnLayout {
                            RadioButton { text: "Light"; checked: true }
                            RadioButton { text: "Dark" }
                        }
                    }
                    ColumnLayout {
                        id: column
                        ScrollView {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            ListView {
                                model: 10
                                delegate: ItemDelegate { required property int index; text: "Window " + index }
                            }
                        }
                        CheckBox { id: darkTitleBar; text: "Use dark title bar for every window" }
                        CheckBox { id: disabledBox; text: "Disabled check box with a long label"; enabled: false }
                        Switch { id: switchBox; text: "Use dark title bar for every window" }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
    function test_preferencesPage() {
        const window = createTemporaryObject(preferences, testCase)
        const boxes = [window.darkTitleBar, window.disabledBox, window.switchBox]
        const source = "import QtQuick; import QtQuick.Controls; "
        // The same controls made shown: the page's controls report their sizes already.
        for (const box of boxes) {
            verify(!box.visible)
            const type = box === window.switchBox ? "Switch" : "CheckBox"
            const shown = createTemporaryQmlObject(source + type + " { text: '" + box.text
                                                   + "'; enabled: " + box.enabled + " }", shownParent)
            compare(box.implicitWidth, shown.implicitWidth, box.text)
        }
        const columnWidth = window.column.implicitWidth

        window.bar.currentIndex = 1
        waitForRendering(window)
        compare(window.column.implicitWidth, columnWidth)
        for (const box of boxes) {
            verify(box.visible)
            verify(box.width >= box.implicitWidth, box.text)
            const label = Array.from(box.contentItem.children).find(child => child.truncated !== undefined)
            verify(label, box.text)
            verify(!label.truncated, box.text)
            verify(label.width >= label.implicitWidth, box.text)
            // Beside the indicator, not under it.
            verify(box.contentItem.x + label.x >= box.indicator.x + box.indicator.width, box.text)
        }
    }
}
