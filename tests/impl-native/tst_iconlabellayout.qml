import QtQuick
import QtTest
import org.quarn.solvane.impl

TestCase {
    id: testCase
    name: "IconLabelLayout"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // What the fake items report; each test starts from these values.
    property string iconName: "edit-copy"
    property int iconWidth: 16
    property int iconHeight: 16
    property real labelImplicitWidth: 40.3
    property real labelImplicitHeight: 17.2

    property int iconsCreated: 0
    property int iconsDestroyed: 0
    property int labelsCreated: 0
    property int labelsDestroyed: 0
    property int plainObjectsDestroyed: 0

    function init() {
        iconName = "edit-copy"
        iconWidth = 16
        iconHeight = 16
        labelImplicitWidth = 40.3
        labelImplicitHeight = 17.2
        iconsCreated = 0
        iconsDestroyed = 0
        labelsCreated = 0
        labelsDestroyed = 0
        plainObjectsDestroyed = 0
    }

    Component {
        id: fakeIcon
        Item {
            property string source
            property color color
            property bool cache: true
            property bool firstLayoutCompleted: false
            Component.onCompleted: testCase.iconsCreated++
            Component.onDestruction: testCase.iconsDestroyed++
        }
    }

    Component {
        id: fakeLabel
        Item {
            property string text
            property font font
            property color color
            property int horizontalAlignment: Text.AlignHCenter
            property int verticalAlignment: Text.AlignVCenter
            property bool firstLayoutCompleted: false
            implicitWidth: testCase.labelImplicitWidth
            implicitHeight: testCase.labelImplicitHeight
            baselineOffset: 12
            Component.onCompleted: testCase.labelsCreated++
            Component.onDestruction: testCase.labelsDestroyed++
        }
    }

    // A label whose moves animate once the layout has laid out once.
    Component {
        id: animatedLabel
        Item {
            property string text
            property bool firstLayoutCompleted: false
            implicitWidth: 40
            implicitHeight: 20
            baselineOffset: 14
            Behavior on x {
                enabled: firstLayoutCompleted
                NumberAnimation { duration: 60000 }
            }
            Behavior on y {
                enabled: firstLayoutCompleted
                NumberAnimation { duration: 60000 }
            }
        }
    }

    Component {
        id: plainObject
        QtObject {
            Component.onDestruction: testCase.plainObjectsDestroyed++
        }
    }

    Component {
        id: layoutComponent
        IconLabelLayout {
            iconComponent: fakeIcon
            labelComponent: fakeLabel
            icon.name: testCase.iconName
            icon.width: testCase.iconWidth
            icon.height: testCase.iconHeight
        }
    }

    Component {
        id: bareLayout
        IconLabelLayout {
            iconComponent: fakeIcon
            labelComponent: fakeLabel
        }
    }

    function createLayout(properties) {
        const layout = createTemporaryObject(layoutComponent, testCase, properties)
        verify(layout)
        return layout
    }

    // Records the layout's change signals by property name, in emission order.
    function watch(layout) {
        const log = []
        const names = ["iconComponent", "labelComponent", "hasIcon", "hasLabel", "icon", "text", "font", "color",
                       "iconRect", "labelRect", "availableWidth", "availableHeight", "spacing", "topPadding",
                       "leftPadding", "rightPadding", "bottomPadding", "mirrored", "alignment", "display",
                       "iconOnly", "textOnly", "textBesideIcon", "textUnderIcon", "implicitWidth",
                       "implicitHeight", "baselineOffset"]
        for (const n of names)
            layout[n + "Changed"].connect(() => log.push(n))
        return log
    }

    function childNamed(layout, objectName) {
        for (let i = 0; i < layout.children.length; ++i) {
            if (layout.children[i].objectName === objectName)
                return layout.children[i]
        }
        return null
    }

    function compareRect(actual, expected, what) {
        const message = what + ": " + actual + " expected " + JSON.stringify(expected)
        fuzzyCompare(actual.x, expected[0], 1e-9, message)
        fuzzyCompare(actual.y, expected[1], 1e-9, message)
        fuzzyCompare(actual.width, expected[2], 1e-9, message)
        fuzzyCompare(actual.height, expected[3], 1e-9, message)
    }

    function test_defaults() {
        const layout = createTemporaryObject(bareLayout, testCase)
        verify(layout)
        compare(layout.textBesideIcon, true)
        compare(layout.iconOnly, false)
        compare(layout.textOnly, false)
        compare(layout.textUnderIcon, false)
        compare(layout.hasIcon, false)
        compare(layout.hasLabel, false)
        compare(layout.alignment, Qt.AlignCenter)
        compare(layout.display, IconLabelLayout.TextBesideIcon)
        compare(layout.text, "")
        compare(layout.spacing, 0)
        compare(layout.mirrored, false)
        compare(layout.leftPadding + layout.rightPadding + layout.topPadding + layout.bottomPadding, 0)
        compare(layout.availableWidth, 0)
        compare(layout.availableHeight, 0)
        compareRect(layout.iconRect, [0, 0, 0, 0], "iconRect")
        compareRect(layout.labelRect, [0, 0, 0, 0], "labelRect")
        compare(layout.icon.name, "")
        compare(layout.icon.cache, true)
        compare(layout.icon.width, 0)
        compare(layout.implicitWidth, 0)
        compare(layout.implicitHeight, 0)
        compare(layout.children.length, 0)
        compare(IconLabelLayout.IconOnly, 0)
        compare(IconLabelLayout.TextOnly, 1)
        compare(IconLabelLayout.TextBesideIcon, 2)
        compare(IconLabelLayout.TextUnderIcon, 3)
    }

    // Icon 16 by 16, label 40.3 by 17.2, spacing 6, size 100 by 30, no paddings,
    // centred, unless a row says otherwise. Rectangles are [x, y, width, height].
    function test_placement_data() {
        return [
            { tag: "beside, centred", display: IconLabelLayout.TextBesideIcon,
              icon: [18, 7, 17, 16], label: [40.85, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, centred, mirrored", mirrored: true,
              icon: [65, 7, 17, 16], label: [18.85, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, paddings 10 and 4", leftPadding: 10, rightPadding: 4,
              icon: [21, 7, 17, 16], label: [43.85, 6.4, 40.3, 17.2], implicit: [77, 18] },
            { tag: "beside, paddings 10 and 4, mirrored: origin at the right padding", leftPadding: 10, rightPadding: 4,
              mirrored: true, icon: [62, 7, 17, 16], label: [15.85, 6.4, 40.3, 17.2], implicit: [77, 18] },
            { tag: "beside, left top", alignment: Qt.AlignLeft | Qt.AlignTop, leftPadding: 3, topPadding: 2,
              icon: [3, 2, 16, 17], label: [25, 2, 40.3, 17.2], implicit: [66, 20] },
            { tag: "beside, right", alignment: Qt.AlignRight | Qt.AlignVCenter,
              icon: [37, 7, 17, 16], label: [59.7, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, left, mirrored counts as right", alignment: Qt.AlignLeft, mirrored: true,
              icon: [84, 7, 16, 16], label: [37.7, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, right bottom, mirrored counts as left", alignment: Qt.AlignRight | Qt.AlignBottom,
              mirrored: true, icon: [46, 13, 17, 17], label: [0, 12.8, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, justify places at the left", alignment: Qt.AlignJustify | Qt.AlignVCenter,
              icon: [0, 7, 16, 16], label: [22, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, baseline places at the top", alignment: Qt.AlignHCenter | Qt.AlignBaseline,
              icon: [18, 0, 17, 17], label: [40.85, 0, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, every flag: right and centred", alignment: 0xffff,
              icon: [37, 7, 17, 16], label: [59.7, 6.4, 40.3, 17.2], implicit: [63, 18] },
            { tag: "beside, four paddings clamp the height", leftPadding: 3, rightPadding: 5, topPadding: 7,
              bottomPadding: 11, icon: [17, 7, 17, 12], label: [39.85, 7, 40.3, 12], implicit: [71, 36] },
            { tag: "beside, label gets a negative width", width: 20,
              icon: [0, 7, 16, 16], label: [22, 6.4, -2, 17.2], implicit: [63, 18] },
            { tag: "beside, icon 0 wide: no spacing", iconWidth: 0,
              icon: [29, 7, 1, 16], label: [29.85, 6.4, 40.3, 17.2], implicit: [41, 18] },
            { tag: "beside, label only", iconName: "",
              icon: [29, 15, 1, 0], label: [29.85, 6.4, 40.3, 17.2], implicit: [41, 18] },
            { tag: "beside, icon only", text: "",
              icon: [42, 7, 16, 16], label: [58, 15, 0, 0], implicit: [16, 16] },
            { tag: "icon only, centred", display: IconLabelLayout.IconOnly,
              icon: [42, 7, 16, 16], label: [0, 0, 0, 0], implicit: [16, 16] },
            { tag: "icon only, clamped", display: IconLabelLayout.IconOnly, width: 10, height: 12,
              icon: [0, 0, 10, 12], label: [0, 0, 0, 0], implicit: [16, 16] },
            { tag: "icon only, right top, mirrored, paddings", display: IconLabelLayout.IconOnly,
              alignment: Qt.AlignRight | Qt.AlignTop, mirrored: true, leftPadding: 5, rightPadding: 7, topPadding: 3,
              icon: [7, 3, 16, 16], label: [0, 0, 0, 0], implicit: [28, 19] },
            { tag: "text only, centred", display: IconLabelLayout.TextOnly,
              icon: [0, 0, 0, 0], label: [29.85, 6.4, 40.3, 17.2], implicit: [41, 18] },
            { tag: "text only, width clamped", display: IconLabelLayout.TextOnly, width: 20, leftPadding: 2,
              rightPadding: 3, icon: [0, 0, 0, 0], label: [2, 6.4, 15, 17.2], implicit: [46, 18] },
            { tag: "text only, height clamped, bottom", display: IconLabelLayout.TextOnly, height: 10,
              alignment: Qt.AlignBottom, icon: [0, 0, 0, 0], label: [29.85, 0, 40.3, 10], implicit: [41, 18] },
            { tag: "under, centred", display: IconLabelLayout.TextUnderIcon, height: 60,
              icon: [42, 10, 16, 17], label: [29.85, 32.4, 40.3, 17.2], implicit: [41, 40] },
            { tag: "under, left, mirrored counts as right", display: IconLabelLayout.TextUnderIcon, height: 60,
              alignment: Qt.AlignLeft, mirrored: true,
              icon: [71, 10, 17, 17], label: [59.7, 32.4, 40.3, 17.2], implicit: [41, 40] },
            { tag: "under, label height clamped", display: IconLabelLayout.TextUnderIcon,
              icon: [42, 0, 16, 16], label: [29.85, 22, 40.3, 8], implicit: [41, 40] },
            { tag: "under, lone label sits half a unit high", display: IconLabelLayout.TextUnderIcon, iconName: "",
              labelImplicitHeight: 20, icon: [50, 5, 0, 0], label: [29.85, 4.5, 40.3, 20], implicit: [41, 20] },
            { tag: "under, lone icon sits half a unit low", display: IconLabelLayout.TextUnderIcon, text: "",
              icon: [42, 7, 16, 17], label: [50.5, 23.5, -1, -1], implicit: [16, 16] },
            { tag: "display out of range: placed as beside, sized as the larger", display: 7,
              icon: [18, 7, 17, 16], label: [40.85, 6.4, 40.3, 17.2], implicit: [41, 18] },
            { tag: "display negative: placed as beside", display: -1,
              icon: [18, 7, 17, 16], label: [40.85, 6.4, 40.3, 17.2], implicit: [41, 18] },
        ]
    }

    function test_placement(data) {
        iconName = data.iconName !== undefined ? data.iconName : "edit-copy"
        iconWidth = data.iconWidth !== undefined ? data.iconWidth : 16
        labelImplicitHeight = data.labelImplicitHeight !== undefined ? data.labelImplicitHeight : 17.2
        const layout = createLayout({
            display: data.display !== undefined ? data.display : IconLabelLayout.TextBesideIcon,
            alignment: data.alignment !== undefined ? data.alignment : Qt.AlignCenter,
            mirrored: data.mirrored === true,
            leftPadding: data.leftPadding || 0,
            rightPadding: data.rightPadding || 0,
            topPadding: data.topPadding || 0,
            bottomPadding: data.bottomPadding || 0,
            spacing: 6,
            width: data.width !== undefined ? data.width : 100,
            height: data.height !== undefined ? data.height : 30,
            text: data.text !== undefined ? data.text : "Text"
        })

        compareRect(layout.iconRect, data.icon, "iconRect")
        compareRect(layout.labelRect, data.label, "labelRect")
        compare(layout.implicitWidth, data.implicit[0], "implicitWidth")
        compare(layout.implicitHeight, data.implicit[1], "implicitHeight")

        // The items take the stored rectangles: the icon the rounded one, the label the exact one.
        const iconItem = childNamed(layout, "iconItem")
        const labelItem = childNamed(layout, "labelItem")
        compare(iconItem !== null, layout.hasIcon)
        compare(labelItem !== null, layout.hasLabel)
        if (iconItem)
            compareRect(Qt.rect(iconItem.x, iconItem.y, iconItem.width, iconItem.height), data.icon, "icon item")
        if (labelItem) {
            compareRect(Qt.rect(labelItem.x, labelItem.y, labelItem.width, labelItem.height), data.label, "label item")
            fuzzyCompare(layout.baselineOffset, data.label[1] + 12, 1e-9)
        } else {
            compare(layout.baselineOffset, 0)
        }
    }

    function test_availableSize() {
        const layout = createLayout({ width: 50, height: 20, leftPadding: 4, rightPadding: 6, topPadding: 3,
                                      bottomPadding: 2, text: "Text" })
        compare(layout.availableWidth, 40)
        compare(layout.availableHeight, 15)
        const log = watch(layout)
        layout.width = 8
        compare(layout.availableWidth, 0) // never negative
        verify(log.indexOf("availableWidth") >= 0)
        log.length = 0
        layout.width = 8
        compare(log, [])
        layout.topPadding = 20
        compare(layout.availableHeight, 0)
        layout.topPadding = 1
        compare(layout.availableHeight, 17)
    }

    function test_displayFlags_data() {
        return [
            { tag: "icon only", display: IconLabelLayout.IconOnly, flags: [true, false, false, false] },
            { tag: "text only", display: IconLabelLayout.TextOnly, flags: [false, true, false, false] },
            { tag: "beside", display: IconLabelLayout.TextBesideIcon, flags: [false, false, true, false] },
            { tag: "under", display: IconLabelLayout.TextUnderIcon, flags: [false, false, false, true] },
            { tag: "4", display: 4, flags: [false, false, false, false] },
            { tag: "-1", display: -1, flags: [false, false, false, false] },
        ]
    }

    function test_displayFlags(data) {
        const layout = createLayout({ text: "Text" })
        layout.display = data.display
        compare(layout.display, data.display)
        compare([layout.iconOnly, layout.textOnly, layout.textBesideIcon, layout.textUnderIcon], data.flags)
        compare(layout.hasIcon, data.display !== IconLabelLayout.TextOnly)
        compare(layout.hasLabel, data.display !== IconLabelLayout.IconOnly)
    }

    // Which sides get the control's wide text padding; left2 is the left side once the icon
    // comes or goes. One change signal per change.
    function test_wideSides_data() {
        const d = IconLabelLayout
        return [
            { tag: "beside, icon", display: d.TextBesideIcon, icon: true, text: true, sides: [false, true], left2: true },
            { tag: "beside, no icon", display: d.TextBesideIcon, icon: false, text: true, sides: [true, true], left2: false },
            { tag: "beside, no icon, no text", display: d.TextBesideIcon, icon: false, text: false, sides: [true, false], left2: false },
            { tag: "text only, icon", display: d.TextOnly, icon: true, text: true, sides: [true, true], left2: true },
            { tag: "under, icon", display: d.TextUnderIcon, icon: true, text: true, sides: [true, true], left2: true },
            { tag: "under, no text", display: d.TextUnderIcon, icon: true, text: false, sides: [true, false], left2: true },
            { tag: "icon only", display: d.IconOnly, icon: true, text: true, sides: [false, false], left2: false },
        ]
    }
    function test_wideSides(data) {
        iconName = data.icon ? "edit-copy" : ""
        const layout = createLayout({ text: data.text ? "Text" : "", display: data.display })
        compare([layout.wideLeftPadding, layout.wideRightPadding], data.sides)

        let changes = 0
        layout.wideLeftPaddingChanged.connect(() => ++changes)
        iconName = data.icon ? "" : "edit-copy"
        compare(layout.wideLeftPadding, data.left2)
        compare(changes, data.left2 !== data.sides[0] ? 1 : 0)

        changes = 0
        layout.display = data.display === IconLabelLayout.IconOnly ? IconLabelLayout.TextOnly
                                                                  : IconLabelLayout.IconOnly
        compare(layout.wideLeftPadding, data.display === IconLabelLayout.IconOnly)
        compare(changes, layout.wideLeftPadding !== data.left2 ? 1 : 0)
    }

    function test_displayChangeOrder() {
        const layout = createLayout({ text: "Text", display: IconLabelLayout.TextUnderIcon, width: 100, height: 60 })
        const log = watch(layout)
        layout.display = IconLabelLayout.IconOnly
        compare(log.slice(0, 4), ["display", "iconOnly", "textUnderIcon", "hasLabel"])
        compare(log.indexOf("hasIcon"), -1)

        log.length = 0
        layout.display = IconLabelLayout.TextOnly
        compare(log.slice(0, 5), ["display", "iconOnly", "textOnly", "hasIcon", "hasLabel"])
        verify(!childNamed(layout, "iconItem"))
        verify(childNamed(layout, "labelItem"))
    }

    function test_setterOrder() {
        const layout = createLayout({ width: 100, height: 30 })
        iconName = ""
        const log = watch(layout)

        layout.text = "Text"
        compare(log.slice(0, 1), ["hasLabel"])
        compare(log[log.length - 1], "text")

        log.length = 0
        iconName = "edit-copy"
        compare(log.slice(0, 1), ["hasIcon"])
        compare(log[log.length - 1], "icon")

        log.length = 0
        layout.color = "red"
        compare(log, ["color"])

        log.length = 0
        labelImplicitWidth = 50
        layout.font = Qt.font({ family: "DejaVu Sans", pixelSize: 21 })
        // The label is refreshed and laid out before the signal.
        compare(log, ["implicitWidth", "iconRect", "labelRect", "font"])

        log.length = 0
        layout.spacing = 10
        compare(log[0], "spacing")
        verify(log.indexOf("labelRect") > 0)

        log.length = 0
        layout.alignment = Qt.AlignLeft
        compare(log[0], "alignment")
        verify(log.indexOf("labelRect") > 0)

        log.length = 0
        layout.mirrored = true
        compare(log[0], "mirrored")
        verify(log.indexOf("iconRect") > 0)
        compare(log.indexOf("implicitWidth"), -1)

        log.length = 0
        layout.leftPadding = 5
        compare(log[0], "leftPadding")
        verify(log.indexOf("implicitWidth") > 0)
    }

    function test_sameValueDoesNothing_data() {
        return [
            { tag: "text", property: "text", value: "Text" },
            { tag: "spacing", property: "spacing", value: 6 },
            { tag: "leftPadding", property: "leftPadding", value: 1 },
            { tag: "rightPadding", property: "rightPadding", value: 2 },
            { tag: "topPadding", property: "topPadding", value: 3 },
            { tag: "bottomPadding", property: "bottomPadding", value: 4 },
            { tag: "mirrored", property: "mirrored", value: true },
            { tag: "alignment", property: "alignment", value: Qt.AlignRight | Qt.AlignTop },
            { tag: "display", property: "display", value: IconLabelLayout.TextUnderIcon },
            { tag: "color", property: "color", value: "#123456" },
            { tag: "width", property: "width", value: 100 },
            { tag: "height", property: "height", value: 40 },
        ]
    }

    function test_sameValueDoesNothing(data) {
        const properties = { text: "Text", spacing: 6, leftPadding: 1, rightPadding: 2, topPadding: 3,
                             bottomPadding: 4, mirrored: true, alignment: Qt.AlignRight | Qt.AlignTop,
                             display: IconLabelLayout.TextUnderIcon, color: "#123456", width: 100, height: 40 }
        const layout = createLayout(properties)
        const iconItem = childNamed(layout, "iconItem")
        const labelItem = childNamed(layout, "labelItem")
        const log = watch(layout)
        layout[data.property] = data.value
        compare(log, [])
        compare(childNamed(layout, "iconItem"), iconItem)
        compare(childNamed(layout, "labelItem"), labelItem)
    }

    function test_sameIconDoesNothing() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const log = watch(layout)
        layout.icon = layout.icon
        layout.icon.name = "edit-copy"
        layout.icon.cache = true // equal to the default, so no change either
        layout.font = layout.font
        compare(log, [])
        layout.icon.name = "edit-paste"
        compare(log, ["icon"])
    }

    function test_alignmentNormalised_data() {
        return [
            { tag: "left alone", value: Qt.AlignLeft, stored: Qt.AlignLeft | Qt.AlignVCenter,
              horizontal: 1, vertical: 0x80 },
            { tag: "top alone", value: Qt.AlignTop, stored: Qt.AlignHCenter | Qt.AlignTop,
              horizontal: 4, vertical: 0x20 },
            { tag: "none", value: 0, stored: Qt.AlignCenter, horizontal: 4, vertical: 0x80 },
            { tag: "right bottom", value: Qt.AlignRight | Qt.AlignBottom, stored: Qt.AlignRight | Qt.AlignBottom,
              horizontal: 2, vertical: 0x40 },
            { tag: "absolute", value: Qt.AlignAbsolute, stored: Qt.AlignAbsolute | Qt.AlignVCenter,
              horizontal: 0x10, vertical: 0x80 },
            { tag: "baseline", value: Qt.AlignBaseline, stored: Qt.AlignHCenter | Qt.AlignBaseline,
              horizontal: 4, vertical: 0x100 },
        ]
    }

    function test_alignmentNormalised(data) {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const label = childNamed(layout, "labelItem")
        layout.alignment = data.value
        compare(layout.alignment, data.stored)
        compare(label.horizontalAlignment, data.horizontal)
        compare(label.verticalAlignment, data.vertical)
        // Writing the normalised value, or the same shorthand again, is no change.
        const log = watch(layout)
        layout.alignment = data.stored
        layout.alignment = data.value
        compare(log, [])
    }

    function test_labelReceivesAlignmentAtCreation() {
        const layout = createLayout({ alignment: Qt.AlignRight })
        layout.text = "Text"
        const label = childNamed(layout, "labelItem")
        compare(label.horizontalAlignment, 2)
        compare(label.verticalAlignment, 0x80)
    }

    function test_textOnlyHasNoIconItem() {
        const layout = createLayout({ text: "Text", display: IconLabelLayout.TextOnly })
        compare(layout.hasIcon, false)
        verify(!childNamed(layout, "iconItem"))
        compare(iconsCreated, 0)
        layout.display = IconLabelLayout.TextBesideIcon
        compare(layout.hasIcon, true)
        verify(childNamed(layout, "iconItem"))
        compare(iconsCreated, 1)
    }

    function test_emptyTextRemovesLabel() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const label = childNamed(layout, "labelItem")
        verify(label)
        compare(label.visible, true)
        let hasLabelChanges = 0
        layout.hasLabelChanged.connect(() => hasLabelChanges++)

        layout.text = ""
        compare(layout.hasLabel, false)
        compare(hasLabelChanges, 1)
        // Hidden and off the layout at once; deleted later.
        compare(label.visible, false)
        compare(label.parent, null)
        verify(!childNamed(layout, "labelItem"))
        tryCompare(testCase, "labelsDestroyed", 1)

        layout.display = IconLabelLayout.TextUnderIcon
        layout.display = IconLabelLayout.TextOnly
        compare(hasLabelChanges, 0 + 1)

        layout.text = "Again"
        compare(labelsCreated, 2)
    }

    function test_iconRemovedAndRecreated() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const icon = childNamed(layout, "iconItem")
        verify(icon)
        iconName = ""
        compare(layout.hasIcon, false)
        compare(icon.visible, false)
        verify(!childNamed(layout, "iconItem"))
        tryCompare(testCase, "iconsDestroyed", 1)
        iconName = "edit-cut"
        compare(iconsCreated, 2)
        compare(childNamed(layout, "iconItem").source, "edit-cut")
    }

    function test_relayoutKeepsItems() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const icon = childNamed(layout, "iconItem")
        const label = childNamed(layout, "labelItem")
        layout.spacing = 4
        layout.leftPadding = 2
        layout.rightPadding = 3
        layout.topPadding = 1
        layout.bottomPadding = 1
        layout.alignment = Qt.AlignLeft | Qt.AlignTop
        layout.mirrored = true
        layout.width = 140
        layout.height = 50
        layout.text = "Other text"
        layout.font.pixelSize = 20
        layout.color = "blue"
        iconWidth = 22
        iconName = "edit-paste"
        layout.display = IconLabelLayout.TextUnderIcon
        layout.relayout()
        compare(childNamed(layout, "iconItem"), icon)
        compare(childNamed(layout, "labelItem"), label)
        compare(iconsCreated, 1)
        compare(labelsCreated, 1)
        compare(iconsDestroyed, 0)
        compare(labelsDestroyed, 0)
    }

    function test_itemsReceiveProperties() {
        const layout = createLayout({ text: "Hello", color: "#336699", font: Qt.font({ family: "DejaVu Sans", pixelSize: 17 }) })
        const icon = childNamed(layout, "iconItem")
        const label = childNamed(layout, "labelItem")
        compare(icon.source, "edit-copy")
        compare(icon.implicitWidth, 16)
        compare(icon.implicitHeight, 16)
        compare(icon.cache, true)
        compare(icon.color, Qt.rgba(0, 0, 0, 0))
        compare(label.text, "Hello")
        compare(label.color, "#336699")
        compare(label.font.pixelSize, 17)

        layout.icon.cache = false
        layout.icon.color = "red"
        compare(icon.cache, false)
        compare(icon.color, "#ff0000")

        // The source goes over when there is no name.
        iconName = ""
        layout.icon.source = "file:///icons/x.png"
        compare(layout.hasIcon, true)
        const sourced = childNamed(layout, "iconItem")
        compare(sourced.source, "file:///icons/x.png")
        compare(sourced.cache, false)

        layout.text = "World"
        compare(label.text, "World")
        layout.font = Qt.font({ family: "DejaVu Sans", pixelSize: 9 })
        compare(label.font.pixelSize, 9)
        layout.color = "#010203"
        compare(label.color, "#010203")
    }

    function test_colorDoesNotLayOut() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const label = childNamed(layout, "labelItem")
        let moves = 0
        label.xChanged.connect(() => moves++)
        label.widthChanged.connect(() => moves++)
        labelImplicitWidth = 30 // would move the label if a layout ran
        const log = watch(layout)
        layout.color = "green"
        compare(log, ["color"])
        compare(moves, 0)
        layout.relayout()
        verify(moves > 0)
    }

    function test_spacingLaysOutOnlyWithBothItems() {
        iconName = ""
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        const label = childNamed(layout, "labelItem")
        labelImplicitWidth = 30
        let moves = 0
        label.xChanged.connect(() => moves++)
        layout.spacing = 8
        compare(moves, 0)
        iconName = "edit-copy" // creates the icon item and relays out
        verify(moves > 0)
        moves = 0
        layout.spacing = 2
        verify(moves > 0)
    }

    function test_firstLayoutCompleted() {
        const layout = createLayout({ text: "Text", width: 100, height: 30 })
        compare(childNamed(layout, "iconItem").firstLayoutCompleted, true)
        compare(childNamed(layout, "labelItem").firstLayoutCompleted, true)

        iconName = ""
        layout.text = ""
        iconName = "edit-copy"
        layout.text = "Later"
        compare(childNamed(layout, "iconItem").firstLayoutCompleted, false)
        compare(childNamed(layout, "labelItem").firstLayoutCompleted, false)
    }

    Component {
        id: animatedLayout
        IconLabelLayout {
            iconComponent: fakeIcon
            labelComponent: animatedLabel
            text: "Moving"
            width: 200
            height: 30
        }
    }

    function test_behaviorsRunOnMoves() {
        const layout = createTemporaryObject(animatedLayout, testCase)
        const label = childNamed(layout, "labelItem")
        // The first layout places without animating.
        compare(label.x, 80)
        compare(label.firstLayoutCompleted, true)
        // Later moves go through the property system, so the Behavior animates them.
        layout.alignment = Qt.AlignLeft
        compare(layout.labelRect.x, 0)
        compare(label.x, 80)
        wait(50)
        verify(label.x < 80 && label.x > 0, "x " + label.x)
    }

    // Turned back before the label has moved, the Behavior gets the new target although
    // the label is still where that target is: the move it started must not go on.
    function test_movedBackWhileAnimating() {
        const layout = createTemporaryObject(animatedLayout, testCase)
        const label = childNamed(layout, "labelItem")
        compare(label.x, 80)
        layout.alignment = Qt.AlignLeft
        layout.alignment = Qt.AlignHCenter | Qt.AlignVCenter
        compare(layout.labelRect.x, 80)
        wait(100)
        compare(label.x, 80)
    }

    // A label moved by someone else is put back by the next layout, even one whose
    // target did not change.
    function test_relayoutRestoresMovedItem() {
        const layout = createTemporaryObject(layoutComponent, testCase, { width: 200, height: 30, text: "Placed" })
        const label = childNamed(layout, "labelItem")
        const x = label.x
        label.x = x + 7
        layout.relayout()
        compare(label.x, x)
    }

    function test_baselineFollowsTargetWhileAnimating() {
        const layout = createTemporaryObject(animatedLayout, testCase)
        const label = childNamed(layout, "labelItem")
        compare(label.y, 5)
        compare(layout.baselineOffset, 5 + 14)
        // The label is still on its way up; the baseline is where it is going.
        layout.alignment = Qt.AlignTop
        compare(layout.labelRect.y, 0)
        compare(label.y, 5)
        compare(layout.baselineOffset, 14)
    }

    // A host sized like a control: its implicit width follows the layout's and
    // a padding that follows hasLabel, and the layout takes the host's width.
    Component {
        id: hostComponent
        Item {
            id: host
            property alias layout: hosted
            readonly property real padding: hosted.hasLabel ? 10 : 3
            implicitWidth: hosted.implicitWidth + padding
            implicitHeight: 30
            IconLabelLayout {
                id: hosted
                iconComponent: fakeIcon
                labelComponent: fakeLabel
                icon.name: testCase.iconName
                icon.width: testCase.iconWidth
                icon.height: testCase.iconHeight
                width: host.width
                height: host.height
                text: "Text"
                spacing: 6
            }
        }
    }

    function test_noBindingLoopThroughHost_data() {
        return [
            { tag: "text removed", change: layout => layout.text = "" },
            { tag: "text back", change: layout => { layout.text = ""; layout.text = "Back" } },
            { tag: "icon only", change: layout => layout.display = IconLabelLayout.IconOnly },
            { tag: "text only", change: layout => layout.display = IconLabelLayout.TextOnly },
            { tag: "icon removed", change: layout => testCase.iconName = "" },
            { tag: "spacing", change: layout => layout.spacing = 12 },
            { tag: "padding", change: layout => layout.leftPadding = 7 },
        ]
    }

    function test_noBindingLoopThroughHost(data) {
        const host = createTemporaryObject(hostComponent, testCase)
        const layout = host.layout
        data.change(layout)
        // Sizes settle to the final state; the runner fails the test on a binding loop warning.
        compare(host.width, layout.implicitWidth + host.padding)
        compare(layout.width, host.width)
        compare(layout.availableWidth, Math.max(0, layout.width - layout.leftPadding))
    }

    // A padding that follows the width of a host sized from the layout: the
    // padding changes while the layout's own size is being stored.
    Component {
        id: feedbackHost
        Item {
            id: host
            property alias layout: hosted
            implicitWidth: hosted.implicitWidth
            implicitHeight: 30
            IconLabelLayout {
                id: hosted
                iconComponent: fakeIcon
                labelComponent: fakeLabel
                icon.name: testCase.iconName
                icon.width: testCase.iconWidth
                icon.height: testCase.iconHeight
                leftPadding: host.width > 40 ? 6 : 2
                width: host.width
                height: host.height
                text: "Text"
                spacing: 6
            }
        }
    }

    function test_paddingFollowingHostWidth() {
        const host = createTemporaryObject(feedbackHost, testCase)
        const layout = host.layout
        compare(layout.leftPadding, 6)
        compare(layout.implicitWidth, 63 + 6)
        compare(host.width, 69)
        compareRect(layout.labelRect, [28.35, 6.4, 40.3, 17.2], "labelRect")

        layout.text = ""
        compare(layout.leftPadding, 2)
        compare(layout.implicitWidth, 16 + 2)
        compare(host.width, 18)
        compareRect(layout.iconRect, [2, 7, 16, 16], "iconRect")
    }

    function test_itemsOwnedByLayout() {
        const layout = createTemporaryObject(layoutComponent, testCase, { text: "Text" })
        verify(childNamed(layout, "iconItem"))
        layout.destroy()
        tryCompare(testCase, "iconsDestroyed", 1)
        compare(labelsDestroyed, 1)
    }

    Component {
        id: noIconComponent
        IconLabelLayout {
            iconComponent: null
            labelComponent: fakeLabel
            icon.name: "edit-copy"
            icon.width: 16
            icon.height: 16
            text: "Text"
            width: 100
            height: 30
        }
    }

    Component {
        id: plainObjectComponent
        IconLabelLayout {
            iconComponent: plainObject
            labelComponent: plainObject
            icon.name: "edit-copy"
            text: "Text"
            width: 100
            height: 30
        }
    }

    function test_missingIconComponent() {
        const layout = createTemporaryObject(noIconComponent, testCase)
        verify(layout)
        compare(layout.hasIcon, true)
        verify(!childNamed(layout, "iconItem"))
        compare(layout.implicitWidth, 41)
        compareRect(layout.labelRect, [29.85, 6.4, 40.3, 17.2], "labelRect")
        // A component given later serves the next creation.
        layout.iconComponent = fakeIcon
        verify(childNamed(layout, "iconItem"))
        compare(layout.implicitWidth, 41 + 16)
    }

    function test_componentsThatMakeNoItem() {
        const layout = createTemporaryObject(plainObjectComponent, testCase)
        verify(layout)
        compare(layout.hasIcon, true)
        compare(layout.hasLabel, true)
        compare(layout.children.length, 0)
        compare(layout.implicitWidth, 0)
        compare(layout.baselineOffset, 0)
        tryCompare(testCase, "plainObjectsDestroyed", 2)
    }

    function test_changingComponentKeepsItem() {
        const layout = createLayout({ text: "Text" })
        const icon = childNamed(layout, "iconItem")
        const log = watch(layout)
        layout.iconComponent = animatedLabel
        compare(log[log.length - 1], "iconComponent")
        compare(childNamed(layout, "iconItem"), icon)
        log.length = 0
        layout.iconComponent = animatedLabel
        compare(log, [])
    }

    // Whether any pixel of the image differs from its top-left one.
    function inked(image) {
        const first = image.pixel(0, 0)
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                if (!Qt.colorEqual(image.pixel(x, y), first))
                    return true
            }
        }
        return false
    }

    function test_grabShowsNoRemovedLabel() {
        const layout = createTemporaryObject(textLayout, testCase)
        waitForRendering(layout)
        verify(inked(grabImage(layout)), "the label shows")
        layout.text = ""
        verify(!inked(grabImage(layout)), "the removed label is gone from the next frame")
    }

    Component {
        id: realText
        Text {
            property bool firstLayoutCompleted
        }
    }

    Component {
        id: textLayout
        IconLabelLayout {
            iconComponent: fakeIcon
            labelComponent: realText
            text: "Label"
            color: "black"
            width: 60
            height: 20
        }
    }

    function test_realTextLabel() {
        const layout = createTemporaryObject(textLayout, testCase, { alignment: Qt.AlignLeft | Qt.AlignTop })
        const label = childNamed(layout, "labelItem")
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.verticalAlignment, Text.AlignTop)
        compare(layout.implicitWidth, Math.ceil(label.implicitWidth))
        compare(layout.implicitHeight, Math.ceil(label.implicitHeight))
        fuzzyCompare(layout.baselineOffset, label.y + label.baselineOffset, 1e-9)
    }

    // A label whose alignments are bindings of its own, and which counts their changes.
    property int boundLabelHAlign: Text.AlignHCenter
    property string boundLabelText: "Label"
    Component {
        id: boundAlignmentLabel
        Item {
            property string text
            property int horizontalAlignment: testCase.boundLabelHAlign
            property int verticalAlignment: testCase.boundLabelHAlign === Text.AlignHCenter ? Text.AlignVCenter
                                                                                            : Text.AlignBottom
            property int horizontalChanges: 0
            property int verticalChanges: 0
            onHorizontalAlignmentChanged: ++horizontalChanges
            onVerticalAlignmentChanged: ++verticalChanges
            implicitWidth: 40
            implicitHeight: 20
        }
    }

    Component {
        id: boundAlignmentLayout
        IconLabelLayout {
            iconComponent: fakeIcon
            labelComponent: boundAlignmentLabel
            // Both bindings, the alignment first: the label is created with the text and
            // finds the alignment already set.
            alignment: Qt.AlignLeft | Qt.AlignTop
            text: testCase.boundLabelText
        }
    }

    // The alignment handed to a label being created replaces the label's own bindings:
    // they neither undo it as the label completes nor later.
    function test_handedAlignmentReplacesLabelBindings() {
        boundLabelHAlign = Text.AlignHCenter
        const layout = createTemporaryObject(boundAlignmentLayout, testCase)
        verify(layout)
        const label = childNamed(layout, "labelItem")
        verify(label)
        compare(label.horizontalAlignment, 1)
        compare(label.verticalAlignment, 0x20)
        compare(label.horizontalChanges, 1)
        compare(label.verticalChanges, 1)

        boundLabelHAlign = Text.AlignRight
        compare(label.horizontalAlignment, 1)
        compare(label.verticalAlignment, 0x20)

        layout.alignment = Qt.AlignRight | Qt.AlignBottom
        compare(label.horizontalAlignment, 2)
        compare(label.verticalAlignment, 0x40)
        boundLabelHAlign = Text.AlignHCenter
    }

    // Labels and icons whose own bindings would replace what is handed to them as they
    // complete: the handed values are there once they are complete, for a Text's own
    // properties and for ones that a document declares, and a name the item lacks is skipped.
    property color ownColor: "red"
    Component {
        id: ownBindingsText
        Text {
            property bool firstLayoutCompleted: false
            text: "own " + testCase.ownColor
            color: testCase.ownColor
            horizontalAlignment: testCase.ownColor.r > 0.5 ? Text.AlignRight : Text.AlignLeft
        }
    }
    Component {
        id: ownBindingsItem
        Item {
            property string text: "own " + testCase.ownColor
            property color color: testCase.ownColor
            property int horizontalAlignment: testCase.ownColor.r > 0.5 ? Text.AlignRight : Text.AlignLeft
            property string source: "own " + testCase.ownColor
            property bool cache: testCase.ownColor.r > 0.5
            implicitWidth: 30
            implicitHeight: 10
        }
    }
    Component {
        id: ownBindingsLayout
        IconLabelLayout {
            iconComponent: ownBindingsItem
            labelComponent: ownBindingsText
            icon.name: "handed"
            icon.cache: false
            text: "Handed"
            color: "blue"
            alignment: Qt.AlignLeft | Qt.AlignTop
        }
    }

    function test_ownBindingsGiveWayToHandedValues_data() {
        return [
            { tag: "Text label", label: ownBindingsText, text: "Handed" },
            { tag: "declared members", label: ownBindingsItem, text: "Handed" },
            { tag: "item without the members", label: fakeIcon, text: undefined },
        ]
    }

    function test_ownBindingsGiveWayToHandedValues(data) {
        ownColor = "red"
        const layout = createTemporaryObject(ownBindingsLayout, testCase, { labelComponent: data.label })
        verify(layout)
        const label = childNamed(layout, "labelItem")
        const icon = childNamed(layout, "iconItem")
        verify(label)
        verify(icon)
        compare(label.text, data.text)
        compare(label.color, Qt.color("blue"))
        if (data.label !== fakeIcon)
            compare(label.horizontalAlignment, Text.AlignLeft)
        compare(icon.source, "handed")
        compare(icon.cache, false)
        compare(icon.implicitWidth, layout.icon.width)
        // The alignment's own binding is gone: a change of what it read leaves the handed one.
        ownColor = "green"
        if (data.label !== fakeIcon)
            compare(label.horizontalAlignment, Text.AlignLeft)
        ownColor = "red"
    }
}
