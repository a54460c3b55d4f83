import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro

// What applications throw at controls: rows destroyed while their pieces still have work
// queued, sizes that are not finite or far beyond any window. Whatever Qt's own styles
// survive, this one survives too: no crash, no hang, no warning.
TestCase {
    id: testCase
    name: "HostileValues"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // Values an application may compute by mistake.
    readonly property var hostileSizes: [
        { tag: "NaN", value: NaN },
        { tag: "+Infinity", value: Infinity },
        { tag: "-Infinity", value: -Infinity },
        { tag: "0", value: 0 },
        { tag: "negative", value: -50 },
        { tag: "1e9", value: 1e9 },
    ]

    // A list filtered row by row from the top while its rows are busy. Each row holds
    // pieces that do work a moment after a change: the busy indicator stops its turn, the
    // slider settles its handle, the text field blinks its cursor, the button settles its
    // content's layout.
    ListModel { id: rowsModel }
    Component {
        id: busyRow
        Row {
            spacing: 4
            BusyIndicator { running: true }
            Label { text: model.name }
        }
    }
    Component {
        id: mixedRow
        Row {
            spacing: 4
            BusyIndicator { running: index % 2 === 0 }
            Slider { value: 0.5; width: 80 }
            TextField { text: model.name; width: 80 }
            Button { text: model.name; icon.name: "document-open" }
            ProgressBar { indeterminate: true; width: 60 }
        }
    }
    Component {
        id: listComponent
        ListView {
            width: 380
            height: 280
            model: rowsModel
        }
    }

    function test_filteredList_data() {
        return [
            { tag: "busy indicators", delegate: busyRow },
            { tag: "mixed controls", delegate: mixedRow },
        ]
    }
    function test_filteredList(data) {
        rowsModel.clear()
        for (let i = 0; i < 12; ++i)
            rowsModel.append({ name: "Row " + i })
        const list = createTemporaryObject(listComponent, testCase, { delegate: data.delegate })
        verify(list)
        waitForRendering(list)
        // Removed from the top, one row per turn of the event loop: each removal destroys
        // a row while the rows below move up, hide and show again.
        while (rowsModel.count > 0) {
            rowsModel.remove(0)
            wait(0)
            wait(5)
        }
        wait(20)
        compare(list.count, 0)
    }

    // Sizes and values no bar should have: the indeterminate stripes never outnumber what a
    // window shows (one item per stripe period of a bar a billion pixels wide never finished).
    Component { id: barComponent; ProgressBar {} }
    function test_progressBar_data() {
        let rows = []
        for (const size of hostileSizes) {
            for (const indeterminate of [false, true])
                rows.push({ tag: size.tag + (indeterminate ? " indeterminate" : ""), value: size.value, indeterminate: indeterminate })
        }
        return rows
    }
    function test_progressBar(data) {
        const bar = createTemporaryObject(barComponent, testCase, { indeterminate: data.indeterminate, value: 0.5 })
        verify(bar)
        bar.width = data.value
        bar.height = data.value
        bar.value = data.value
        bar.to = data.value
        wait(20)
        const band = bar.contentItem.children[1].item
        if (band) {
            const row = band.children[0]
            verify(row.children.length <= Math.round((testCase.width + 56) / 28) + 2, String(row.children.length))
            verify(isFinite(band.width))
        }
        bar.indeterminate = !bar.indeterminate
        wait(20)
    }

    // Pop-ups of sizes that cannot be fitted into the window are placed as they are; Qt's
    // positioner would otherwise try again at every frame. Finite sizes keep the margins.
    Component { id: dialogComponent; Dialog { title: "Dialog" } }
    Component { id: comboComponent; ComboBox { model: ["First", "Second"] } }
    function test_popupSizes_data() {
        let rows = []
        for (const size of hostileSizes) {
            rows.push({ tag: "width " + size.tag, width: size.value, height: 100 })
            rows.push({ tag: "height " + size.tag, width: 100, height: size.value })
        }
        return rows
    }
    function test_popupSizes(data) {
        const dialog = createTemporaryObject(dialogComponent, testCase, { width: data.width, height: data.height })
        verify(dialog)
        dialog.open()
        tryCompare(dialog, "opened", true)
        const finite = isFinite(dialog.width) && isFinite(dialog.height)
        compare(dialog.margins, finite ? Tessaro.Units.gridUnit : -1)
        verify(!isNaN(dialog.x) && !isNaN(dialog.y), `${dialog.x}, ${dialog.y}`)
        wait(50)
        dialog.close()
        tryCompare(dialog, "visible", false)

        const combo = createTemporaryObject(comboComponent, testCase)
        const popup = combo.popup
        popup.width = data.width
        popup.height = data.height
        popup.open()
        // Only the placing is looked at here: the list is drawn without its layer.
        popup.contentItem.layer.enabled = false
        tryCompare(popup, "opened", true)
        verify(!isNaN(popup.x) && !isNaN(popup.y), `${popup.x}, ${popup.y}`)
        wait(50)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // A combo box's list given margins that leave it no finite room opens and closes without a
    // warning: the list's size is worked out from its margins. (An infinite top or left margin
    // makes Qt's own positioner polish again without end, in Qt's styles too.)
    function test_comboPopupMargins_data() {
        const rows = []
        for (const member of ["bottomMargin", "topMargin", "leftMargin", "rightMargin", "margins"]) {
            for (const value of [Infinity, -Infinity, NaN, 1e308, -1e308]) {
                if (value === Infinity && member !== "bottomMargin" && member !== "rightMargin")
                    continue
                rows.push({ tag: `${member} ${value}`, member: member, value: value })
            }
        }
        return rows
    }
    function test_comboPopupMargins(data) {
        const combo = createTemporaryObject(comboComponent, testCase)
        const popup = combo.popup
        popup[data.member] = data.value
        popup.open()
        tryCompare(popup, "opened", true)
        verify(!isNaN(popup.x) && !isNaN(popup.y), `${popup.x}, ${popup.y}`)
        wait(50)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // Buttons laid out at sizes no window has, in each display mode: the icon and label are
    // placed without overflowing, and the icon draws no picture larger than any screen.
    Component { id: buttonComponent; Button { text: "Open"; icon.name: "document-open" } }
    function test_buttonSizes_data() {
        let rows = []
        for (const size of hostileSizes) {
            for (const display of [T.AbstractButton.TextBesideIcon, T.AbstractButton.IconOnly, T.AbstractButton.TextUnderIcon])
                rows.push({ tag: size.tag + " display " + display, value: size.value, display: display })
        }
        return rows
    }
    function test_buttonSizes(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const button = createTemporaryObject(buttonComponent, testCase, { display: data.display })
        verify(button)
        button.width = data.value
        button.height = data.value
        button.icon.width = data.value
        button.icon.height = data.value
        wait(20)
        const layout = button.contentItem
        const r = layout.iconRect
        verify([r.x, r.y, r.width, r.height].every(isFinite), String(r))
        button.width = 120
        button.height = 40
        wait(20)
    }

    Component { id: busyComponent; BusyIndicator {} }
    function test_busyIndicatorSizes_data() {
        return hostileSizes
    }
    function test_busyIndicatorSizes(data) {
        failOnWarning(/QImage|QPainter|QPixmap/)
        const indicator = createTemporaryObject(busyComponent, testCase)
        verify(indicator)
        indicator.width = data.value
        indicator.height = data.value
        wait(20)
        indicator.running = false
        wait(20)
    }
}
