import QtQuick
import QtQuick.Controls
import QtTest

// Every style type built by a model, as applications build rows: the delegate reads its
// `index`, `modelData` and a ListModel role through its context, and an object the style
// creates for itself must not take that context away.
TestCase {
    id: testCase
    name: "Delegates"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Types that are no Item (pop-ups, windows, groups): only an Instantiator builds them.
    // `text`: the type shows a text of its own, bound here to the row as well. `ownModel`:
    // the type's own `model` property hides the context's, so roles are read by name alone.
    readonly property var types: [
        { type: "AbstractButton", item: true, text: true },
        { type: "ApplicationWindow", item: false, text: false },
        { type: "BusyIndicator", item: true, text: false },
        { type: "Button", item: true, text: true },
        { type: "ButtonGroup", item: false, text: false },
        { type: "CheckBox", item: true, text: true },
        { type: "CheckDelegate", item: true, text: true },
        { type: "ComboBox", item: true, text: false, ownModel: true },
        { type: "Container", item: true, text: false },
        { type: "Control", item: true, text: false },
        { type: "DelayButton", item: true, text: true },
        { type: "Dial", item: true, text: false },
        { type: "Dialog", item: false, text: false },
        { type: "DialogButtonBox", item: true, text: false },
        { type: "Drawer", item: false, text: false },
        { type: "Frame", item: true, text: false },
        { type: "GroupBox", item: true, text: false },
        { type: "HorizontalHeaderView", item: true, text: false, ownModel: true },
        { type: "ItemDelegate", item: true, text: true },
        { type: "Label", item: true, text: true },
        { type: "Menu", item: false, text: false },
        { type: "MenuBar", item: true, text: false },
        { type: "MenuBarItem", item: true, text: true },
        { type: "MenuItem", item: true, text: true },
        { type: "MenuSeparator", item: true, text: false },
        { type: "MobileTextActionsToolBar", item: true, text: false },
        { type: "Page", item: true, text: false },
        { type: "PageIndicator", item: true, text: false },
        { type: "Pane", item: true, text: false },
        { type: "Popup", item: false, text: false },
        { type: "ProgressBar", item: true, text: false },
        { type: "RadioButton", item: true, text: true },
        { type: "RadioDelegate", item: true, text: true },
        { type: "RangeSlider", item: true, text: false },
        { type: "RoundButton", item: true, text: true },
        { type: "ScrollBar", item: true, text: false },
        { type: "ScrollIndicator", item: true, text: false },
        { type: "ScrollView", item: true, text: false },
        { type: "Slider", item: true, text: false },
        { type: "SpinBox", item: true, text: false },
        { type: "SplitView", item: true, text: false },
        { type: "StackView", item: true, text: false },
        { type: "SwipeDelegate", item: true, text: true },
        { type: "SwipeView", item: true, text: false },
        { type: "Switch", item: true, text: true },
        { type: "SwitchDelegate", item: true, text: true },
        { type: "TabBar", item: true, text: false },
        { type: "TabButton", item: true, text: true },
        { type: "TextArea", item: true, text: true },
        { type: "TextField", item: true, text: true },
        { type: "ToolBar", item: true, text: false },
        { type: "ToolButton", item: true, text: true },
        { type: "ToolSeparator", item: true, text: false },
        { type: "ToolTip", item: false, text: true },
        { type: "Tumbler", item: true, text: false, ownModel: true },
        { type: "VerticalHeaderView", item: true, text: false, ownModel: true },
    ]

    ListModel {
        id: rows
        ListElement { rowName: "first" }
        ListElement { rowName: "second" }
    }

    function test_context_data() {
        const views = [
            { view: "Repeater", item: true },
            { view: "ListView", item: true },
            { view: "Instantiator", item: false },
        ]
        const models = [
            { model: "array", expected: ["0:x", "1:y"] },
            { model: "ListModel", expected: ["0:first:first", "1:second:second"] },
        ]
        let data = []
        for (const t of types) {
            for (const v of views) {
                if (v.item && !t.item)
                    continue
                for (const m of models)
                    data.push({ tag: t.type + " in " + v.view + " of " + m.model,
                                type: t.type, text: t.text, ownModel: !!t.ownModel, view: v.view,
                                model: m.model, expected: m.expected })
            }
        }
        return data
    }
    function test_context(data) {
        const probe = data.model === "array" ? "index + ':' + modelData"
                    : data.ownModel ? "index + ':' + rowName + ':' + rowName"
                    : "index + ':' + model.rowName + ':' + rowName"
        const model = data.model === "array" ? "['x', 'y']" : "rows"
        const text = data.text ? "text: 'Row ' + " + probe + "; " : ""
        const delegate = data.type + " { property string probe: " + probe + "; " + text + "}"
        let source = "import QtQuick; import QtQuick.Controls; "
        if (data.view === "ListView")
            source += "ListView { width: 400; height: 400; model: " + model + "; delegate: " + delegate + " }"
        else if (data.view === "Instantiator")
            source += "Instantiator { model: " + model + "; delegate: " + delegate + " }"
        else
            source += "Item { property alias repeater: repeater; Repeater { id: repeater; model: "
                      + model + "; delegate: " + delegate + " } }"
        const view = Qt.createQmlObject(source, testCase)
        try {
            for (let i = 0; i < data.expected.length; ++i) {
                let row = null
                if (data.view === "ListView") {
                    view.forceLayout()
                    row = view.itemAtIndex(i)
                } else if (data.view === "Instantiator") {
                    row = view.objectAt(i)
                } else {
                    row = view.repeater.itemAt(i)
                }
                verify(row, "row " + i + " is built")
                compare(row.probe, data.expected[i])
                if (data.text)
                    compare(row.text, "Row " + data.expected[i])
            }
        } finally {
            view.destroy()
        }
    }

    // The shape of the faulty case as an application writes it: a menu of rows.
    Component {
        id: menuRows
        Menu {
            id: menu
            property alias rows: rowInstantiator
            Instantiator {
                id: rowInstantiator
                model: 2
                delegate: MenuItem { text: "Row " + index }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
    function test_menuRows() {
        const menu = createTemporaryObject(menuRows, testCase)
        compare(menu.count, 2)
        compare(menu.itemAt(0).text, "Row 0")
        compare(menu.itemAt(1).text, "Row 1")
        menu.open()
        tryCompare(menu, "opened", true)
        compare(menu.itemAt(1).text, "Row 1")
    }
}
