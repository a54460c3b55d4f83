import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest

// Horizontal and vertical header views over a real table: cell texts from an item model
// and from script arrays, cell sizes from the 8-pixel padding, the fixed greys as drawn.
TestCase {
    id: testCase
    name: "HeaderViews"
    width: 600
    height: 400
    visible: true
    when: windowShown

    Component {
        id: tableScene
        Item {
            property alias table: table
            property alias columns: columns
            property alias rows: rows
            property alias model: tableModel
            width: 500
            height: 300

            TestTableModel { id: tableModel }

            HorizontalHeaderView {
                id: columns
                x: rows.width
                syncView: table
            }
            VerticalHeaderView {
                id: rows
                y: columns.height
                syncView: table
            }
            TableView {
                id: table
                x: rows.width
                y: columns.height
                width: 360
                height: 200
                columnSpacing: 0
                rowSpacing: 0
                model: tableModel
                delegate: Rectangle {
                    required property string display
                    implicitWidth: 100
                    implicitHeight: 30
                    color: "white"
                    Text { text: parent.display }
                }
            }
        }
    }

    // The cells that the view shows, in section order.
    function cells(view, count) {
        view.forceLayout()
        const result = []
        for (let i = 0; i < count; ++i) {
            const cell = view instanceof HorizontalHeaderView ? view.itemAtCell(Qt.point(i, 0))
                                                             : view.itemAtCell(Qt.point(0, i))
            verify(cell, "cell " + i + " of " + view + " " + view.width + "x" + view.height)
            result.push(cell)
        }
        return result
    }
    function textOf(cell) {
        return cell.children[0]
    }

    function test_itemModel() {
        const scene = createTemporaryObject(tableScene, testCase)
        const columns = scene.columns, rows = scene.rows
        tryVerify(() => columns.columns === 3 && rows.rows === 3)
        compare(columns.implicitWidth, scene.table.width)
        compare(rows.implicitHeight, scene.table.height)
        const top = cells(columns, 3)
        const side = cells(rows, 3)
        compare(top.map(c => textOf(c).text), ["Column 0", "Column 1", "Column 2"])
        compare(side.map(c => textOf(c).text), ["Row 0", "Row 1", "Row 2"])
        for (const cell of top.concat(side)) {
            const text = textOf(cell)
            compare(cell.cellPadding, 8)
            verify(Qt.colorEqual(cell.color, "#f6f6f6"))
            verify(Qt.colorEqual(text.color, "#ff26282a"))
            compare(text.width, cell.width)
            compare(text.height, cell.height)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.elide, Text.ElideNone)
            compare(text.wrapMode, Text.NoWrap)
        }
        // Columns and rows follow the table; the header's other axis follows the text.
        compare(top[0].width, 100)
        compare(side[0].height, 30)
        compare(top[0].implicitWidth, textOf(top[0]).implicitWidth + 16)
        compare(top[0].implicitHeight, Math.max(columns.height, textOf(top[0]).implicitHeight + 16))
        compare(columns.implicitHeight, columns.contentHeight)
        compare(rows.implicitWidth, rows.contentWidth)
        compare(side[0].implicitWidth, Math.max(rows.width, textOf(side[0]).implicitWidth + 16))
        compare(side[0].implicitHeight, textOf(side[0]).implicitHeight + 16)
        compare(columns.contentHeight, textOf(top[0]).implicitHeight + 16)
        compare(rows.contentWidth, textOf(side[0]).implicitWidth + 16)

        // The model's changes reach the header.
        scene.model.setHeaderText(Qt.Horizontal, 1, "Renamed")
        tryCompare(textOf(cells(columns, 3)[1]), "text", "Renamed")
        scene.model.columns = 4
        tryVerify(() => columns.columns === 4)
        compare(textOf(cells(columns, 4)[3]).text, "Column 3")
    }

    // A header given more room than its texts need: every cell takes it; a text wider than
    // its cell stays centred and runs over both edges.
    function test_cellsTakeTheHeaderSize() {
        const scene = createTemporaryObject(tableScene, testCase)
        const columns = scene.columns, rows = scene.rows
        tryVerify(() => columns.columns === 3 && rows.rows === 3)
        columns.height = 70
        rows.width = 120
        columns.forceLayout()
        rows.forceLayout()
        for (const cell of cells(columns, 3))
            compare(cell.implicitHeight, 70)
        for (const cell of cells(rows, 3))
            compare(cell.implicitWidth, 120)

        scene.model.setHeaderText(Qt.Horizontal, 0, "A header text far wider than its column")
        const wide = cells(columns, 3)[0]
        tryVerify(() => textOf(wide).implicitWidth > wide.width)
        compare(textOf(wide).width, wide.width)
        compare(textOf(wide).elide, Text.ElideNone)
        compare(textOf(wide).clip, false)
        verify(textOf(wide).contentWidth > wide.width)
    }

    // Script arrays as models: an entry of each element by `textRole`, or the element itself.
    Component {
        id: arrayScene
        Item {
            property alias columns: columns
            property alias rows: rows
            width: 500
            height: 300
            HorizontalHeaderView {
                id: columns
                width: 300
                model: [{ name: "Alpha", code: 1 }, { name: "Beta", code: 2 }, { code: 3 }]
                textRole: "name"
            }
            VerticalHeaderView {
                id: rows
                y: 60
                height: 200
                model: ["First", "Second"]
                textRole: ""
            }
        }
    }
    function test_arrayModels() {
        const scene = createTemporaryObject(arrayScene, testCase)
        const columns = scene.columns, rows = scene.rows
        // Without a table to follow, no implicit length.
        compare(columns.implicitWidth, 0)
        compare(rows.implicitHeight, 0)
        tryVerify(() => columns.columns === 3 && rows.rows === 2)
        const top = cells(columns, 3)
        compare(top.map(c => textOf(c).text), ["Alpha", "Beta", ""])
        compare(cells(rows, 2).map(c => textOf(c).text), ["First", "Second"])
        // Another role of the same elements.
        columns.textRole = "code"
        compare(cells(columns, 3).map(c => textOf(c).text), ["1", "2", "3"])
        // Another model, and a role that no element has.
        rows.model = ["Uno", "Dos", "Tres"]
        tryVerify(() => rows.rows === 3)
        compare(cells(rows, 3).map(c => textOf(c).text), ["Uno", "Dos", "Tres"])
        columns.textRole = "missing"
        compare(cells(columns, 3).map(c => textOf(c).text), ["", "", ""])
    }

    // The fixed greys, whatever the colour scheme.
    function test_pixels() {
        const scene = createTemporaryObject(tableScene, testCase)
        const columns = scene.columns
        tryVerify(() => columns.columns === 3)
        waitForRendering(scene)
        const image = grabImage(scene)
        const cell = cells(columns, 3)[0]
        const corner = cell.mapToItem(scene, 3, 3)
        verify(Qt.colorEqual(image.pixel(corner.x, corner.y), "#f6f6f6"), `${image.pixel(corner.x, corner.y)}`)
        // Its own line along each edge.
        const edge = cell.mapToItem(scene, 0, cell.height / 2)
        verify(Qt.colorEqual(image.pixel(edge.x, edge.y), "#e4e4e4"), `${image.pixel(edge.x, edge.y)}`)
        // Some text pixel in the text colour's direction: darker than the fill.
        let darkest = 1
        const text = textOf(cell)
        for (let x = 0; x < cell.width; ++x) {
            const p = cell.mapToItem(scene, x, cell.height / 2)
            darkest = Math.min(darkest, Qt.lighter(image.pixel(p.x, p.y), 1).hslLightness)
        }
        verify(darkest < 0.4, "text drawn dark: " + darkest)
    }
}
