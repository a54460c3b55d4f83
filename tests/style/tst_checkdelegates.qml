import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// CheckDelegate, RadioDelegate, SwitchDelegate: the indicator at the trailing edge and
// the padding table.
TestCase {
    id: testCase
    name: "CheckDelegates"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component { id: checkComponent; CheckDelegate { x: 20; y: 20; width: 260 } }
    Component { id: radioComponent; RadioDelegate { x: 20; y: 20; width: 260 } }
    Component { id: switchComponent; SwitchDelegate { x: 20; y: 20; width: 260 } }
    Component { id: plainItem; Item { implicitWidth: 30; implicitHeight: 10 } }
    Component {
        id: tableComponent
        TableView {
            x: 20
            y: 20
            width: 400
            height: 200
            model: 2
            delegate: CheckDelegate { implicitWidth: 200; text: "Cell" }
        }
    }

    property bool savedTabletMode
    property font savedFont
    function init() {
        savedTabletMode = Tessaro.Settings.tabletMode
        savedFont = Qt.application.font
    }
    function cleanup() {
        Tessaro.Settings.tabletMode = savedTabletMode
        SolvaneTest.setApplicationFont(savedFont)
    }
    // At 11 pt the medium text padding is wider than the medium spacing (at the runner's
    // 9 pt they are equal), so the tables tell them apart.
    function useDistinctPaddingFont() {
        SolvaneTest.setApplicationFont(Qt.font({ family: "DejaVu Sans", pointSize: 11 }))
    }

    function componentFor(type) {
        return { CheckDelegate: checkComponent, RadioDelegate: radioComponent, SwitchDelegate: switchComponent }[type]
    }
    function types() {
        return [{ tag: "CheckDelegate", type: "CheckDelegate" }, { tag: "RadioDelegate", type: "RadioDelegate" },
                { tag: "SwitchDelegate", type: "SwitchDelegate" }]
    }

    function test_metrics_data() { return types() }
    function test_metrics(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row" })
        compare(control.padding, Tessaro.Units.mediumSpacing)
        compare(control.topPadding, Tessaro.Units.mediumSpacing)
        compare(control.bottomPadding, Tessaro.Units.mediumSpacing)
        compare(control.spacing, Tessaro.Units.mediumSpacing)
        compare(control.icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(control.leftInset, 0)
        compare(control.topInset, 0)
        compare(control.indicator.control, control)
        compare(control.background.control, control)
        compare(control.contentItem.alignment, Qt.AlignLeft | Qt.AlignVCenter)
        // Template default hover, no mnemonic.
        for (let i = 0; i < control.data.length; ++i)
            verify(!(control.data[i] instanceof Shortcut))
        compare(control.contentItem.text, "Row")
    }

    // Display x icon x text x indicator shown. T: text padding, H: horizontal padding.
    function test_paddingTable_data() {
        const rows = [
            // display, icon, text, left, right shown, right hidden
            [T.AbstractButton.TextBesideIcon, false, true, "T", "H", "T"],
            [T.AbstractButton.TextBesideIcon, true, true, "H", "H", "T"],
            [T.AbstractButton.TextOnly, false, true, "T", "H", "T"],
            [T.AbstractButton.TextOnly, true, true, "T", "H", "T"],
            [T.AbstractButton.TextUnderIcon, true, true, "T", "H", "T"],
            [T.AbstractButton.TextOnly, false, false, "T", "H", "H"],
            [T.AbstractButton.TextUnderIcon, false, false, "T", "H", "H"],
            [T.AbstractButton.TextBesideIcon, false, false, "T", "H", "H"],
            [T.AbstractButton.IconOnly, true, true, "H", "H", "H"],
            [T.AbstractButton.IconOnly, true, false, "H", "H", "H"],
        ]
        let data = []
        for (const t of types())
            for (const r of rows)
                for (const mirrored of [false, true])
                    data.push({ tag: `${t.type} display=${r[0]} icon=${r[1]} text=${r[2]}${mirrored ? " mirrored" : ""}`,
                                type: t.type, display: r[0], icon: r[1], text: r[2], left: r[3], right: r[4],
                                rightHidden: r[5], mirrored: mirrored })
        return data
    }
    function test_paddingTable(data) {
        useDistinctPaddingFont()
        const T_ = Impl.Units.mediumHorizontalPadding, H = Tessaro.Units.mediumSpacing
        verify(T_ > H, "the text padding must be wider than the plain one with the test font")
        const control = createTemporaryObject(componentFor(data.type), testCase, {
            display: data.display, text: data.text ? "Row" : "", "icon.name": data.icon ? "document-open" : ""
        })
        control.LayoutMirroring.enabled = data.mirrored
        verify(control.indicator.visible)
        compare(control.leftPadding, data.left === "T" ? T_ : H)
        compare(control.rightPadding, data.right === "T" ? T_ : H)
        control.indicator.visible = false
        compare(control.rightPadding, data.rightHidden === "T" ? T_ : H)
        compare(control.leftPadding, data.left === "T" ? T_ : H)
    }

    function test_replacedContent_data() {
        let data = []
        for (const t of types())
            for (const d of [T.AbstractButton.TextBesideIcon, T.AbstractButton.IconOnly,
                             T.AbstractButton.TextOnly, T.AbstractButton.TextUnderIcon])
                data.push({ tag: `${t.type} display=${d}`, type: t.type, display: d })
        return data
    }
    function test_replacedContent(data) {
        useDistinctPaddingFont()
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row", display: data.display })
        control.contentItem = createTemporaryObject(plainItem, testCase)
        const wide = data.display === T.AbstractButton.TextOnly || data.display === T.AbstractButton.TextUnderIcon
        compare(control.leftPadding, wide ? Impl.Units.mediumHorizontalPadding : control.horizontalPadding)
        control.indicator.visible = false
        compare(control.rightPadding, control.horizontalPadding)
    }

    // The indicator stands at the trailing edge; the label starts at the leading one.
    function test_placement_data() {
        let data = []
        for (const t of types())
            for (const mirrored of [false, true])
                data.push({ tag: `${t.type}${mirrored ? " mirrored" : ""}`, type: t.type, mirrored: mirrored })
        return data
    }
    function test_placement(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row" })
        control.LayoutMirroring.enabled = data.mirrored
        const ind = control.indicator
        compare(ind.mirrored, !data.mirrored)
        compare(ind.width, (data.type === "SwitchDelegate" ? 2 : 1) * Impl.Units.inlineControlHeight)
        if (data.mirrored)
            compare(ind.x, control.leftPadding)
        else
            compare(ind.x, control.width - ind.width - control.rightPadding)
        compare(ind.y, control.topPadding + (control.availableHeight - ind.height) / 2)
        const content = control.contentItem
        tryVerify(() => content.labelRect.width > 0)
        const label = content.mapToItem(control, content.labelRect.x, 0, content.labelRect.width, 1)
        if (data.mirrored) {
            compare(label.x + label.width, control.width - control.rightPadding)
            verify(label.x >= ind.x + ind.width + control.spacing)
        } else {
            compare(label.x, control.leftPadding)
            verify(label.x + label.width <= ind.x - control.spacing)
        }
    }

    Component {
        id: layoutComponent
        ColumnLayout {
            property alias check: check
            CheckDelegate { id: check; Layout.preferredWidth: 240; text: "In a layout" }
            RadioDelegate { text: "Implicit width" }
            SwitchDelegate { text: "Mirrored"; LayoutMirroring.enabled: true }
        }
    }

    // In a layout or at their implicit width, the delegates settle without a binding loop
    // (the runner fails on the warning), with the indicator at the trailing edge.
    function test_implicitWidthSettles_data() { return test_placement_data() }
    function test_implicitWidthSettles(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row" })
        control.width = undefined
        control.LayoutMirroring.enabled = data.mirrored
        compare(control.width, control.implicitWidth)
        control.text = "A longer row"
        compare(control.width, control.implicitWidth)
        const ind = control.indicator
        compare(ind.x, data.mirrored ? control.leftPadding : control.width - ind.width - control.rightPadding)
        const layout = createTemporaryObject(layoutComponent, testCase)
        compare(layout.check.width, 240)
    }

    function test_implicitSize_data() { return types() }
    function test_implicitSize(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row" })
        const content = control.contentItem
        const ind = control.indicator.width
        tryVerify(() => content.labelRect.width > 0)
        compare(control.implicitWidth, Impl.Units.mediumHorizontalPadding + content.implicitWidth + Tessaro.Units.mediumSpacing)
        compare(content.rightPadding, ind + control.spacing)
        compare(control.implicitHeight, Math.max(content.implicitHeight, Impl.Units.inlineControlHeight)
                                        + 2 * Tessaro.Units.mediumSpacing)
    }

    function test_checkDelegateNotCheckable() {
        useDistinctPaddingFont()
        const control = createTemporaryObject(checkComponent, testCase, { text: "Row", checkable: false })
        verify(!control.indicator.visible)
        compare(control.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(control.contentItem.rightPadding, 0)
    }

    function test_iconNarrowsLeftPadding() {
        useDistinctPaddingFont()
        const control = createTemporaryObject(checkComponent, testCase, { text: "Row" })
        compare(control.leftPadding, Impl.Units.mediumHorizontalPadding)
        control.icon.name = "document-open"
        compare(control.leftPadding, Tessaro.Units.mediumSpacing)
        const content = control.contentItem
        tryVerify(() => content.iconRect.width > 0)
        compare(content.mapToItem(control, content.iconRect.x, 0).x, control.leftPadding)
        compare(content.labelRect.x, content.iconRect.x + content.iconRect.width + control.spacing)
    }

    // Pressing or highlighting changes the background only: the label keeps its colour.
    function test_stateColors_data() { return types() }
    function test_stateColors(data) {
        const control = createTemporaryObject(componentFor(data.type), testCase, { text: "Row" })
        const content = control.contentItem
        control.highlighted = true
        verify(Qt.colorEqual(content.color, content.Tessaro.Theme.textColor))
        mousePress(control, 10, control.height / 2)
        verify(control.down)
        verify(Qt.colorEqual(content.color, content.Tessaro.Theme.textColor))
        mouseRelease(control, 10, control.height / 2)
        // A click toggles (a radio delegate only checks).
        verify(control.checked)
    }

    function test_tabletAndTable() {
        Tessaro.Settings.tabletMode = true
        const control = createTemporaryObject(checkComponent, testCase, { text: "Row" })
        compare(control.topPadding, Tessaro.Units.mediumSpacing)
        compare(control.topInset, 0)
        const view = createTemporaryObject(tableComponent, testCase)
        tryVerify(() => view.itemAtCell(0, 0) !== null)
        const cell = view.itemAtCell(0, 0)
        compare(cell.leftInset, 0)
        compare(cell.topPadding, Tessaro.Units.mediumSpacing)
    }
}
