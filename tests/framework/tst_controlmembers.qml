import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro

// Every framework member that the input, pop-up and container controls read or write is
// there, with the type they rely on (the behaviour behind them has tests of its own).
TestCase {
    id: testCase
    name: "ControlMembers"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Component {
        id: themed
        Item {
            property alias icon: icon
            property alias shadowed: shadowed
            property alias separator: separator
            property alias heading: heading
            property alias wheel: wheel
            property alias popup: popup
            Tessaro.MnemonicData.label: "Open"
            Tessaro.Icon { id: icon; source: "edit-copy" }
            Tessaro.ShadowedRectangle { id: shadowed }
            Tessaro.Separator { id: separator; weight: Tessaro.Separator.Weight.Light }
            Tessaro.Heading { id: heading; level: 2 }
            Flickable { id: flick }
            Tessaro.WheelHandler { id: wheel; target: flick }
            T.Popup { id: popup; z: Tessaro.OverlayZStacking.z }
        }
    }

    function test_theme() {
        const item = createTemporaryObject(themed, testCase)
        const theme = item.Tessaro.Theme
        for (const set of ["View", "Window", "Button", "Selection", "Tooltip", "Header"])
            compare(typeof Tessaro.Theme[set], "number", set)
        for (const set of [Tessaro.Theme.View, Tessaro.Theme.Window, Tessaro.Theme.Button,
                           Tessaro.Theme.Header, Tessaro.Theme.Tooltip, -1]) {
            theme.colorSet = set
            compare(theme.colorSet, set)
        }
        theme.inherit = false
        compare(theme.inherit, false)
        for (const name of ["backgroundColor", "alternateBackgroundColor", "textColor", "disabledTextColor",
                            "highlightColor", "highlightedTextColor", "focusColor", "linkColor"]) {
            verify(theme[name] !== undefined, name)
            verify(Qt.colorEqual(theme[name], theme[name]), name)
        }
        verify(theme.frameContrast >= 0 && theme.frameContrast <= 1)
        compare(typeof theme.defaultFont.family, "string")
    }

    function test_units() {
        for (const name of ["gridUnit", "smallSpacing", "mediumSpacing", "largeSpacing", "cornerRadius",
                            "toolTipDelay", "shortDuration", "longDuration", "veryLongDuration"])
            compare(typeof Tessaro.Units[name], "number", name)
        compare(typeof Tessaro.Units.iconSizes.sizeForLabels, "number")
    }

    function test_settings() {
        for (const name of ["tabletMode", "hasTransientTouchInput"]) {
            const before = Tessaro.Settings[name]
            Tessaro.Settings[name] = !before
            compare(Tessaro.Settings[name], !before, name)
            Tessaro.Settings[name] = before
        }
    }

    function test_mnemonics() {
        const item = createTemporaryObject(themed, testCase)
        const mnemonic = item.Tessaro.MnemonicData
        for (const type of ["MenuItem", "DialogButton", "ActionElement"]) {
            mnemonic.controlType = Tessaro.MnemonicData[type]
            compare(mnemonic.controlType, Tessaro.MnemonicData[type], type)
        }
        mnemonic.enabled = true
        compare(typeof mnemonic.sequence, "string")
        verify(mnemonic.richTextLabel.length > 0)
    }

    function test_items() {
        const item = createTemporaryObject(themed, testCase)
        compare(item.icon.transformOrigin, Item.Center)
        item.shadowed.color = "red"
        item.shadowed.radius = 3
        item.shadowed.border.width = 1
        item.shadowed.border.color = "blue"
        item.shadowed.shadow.size = 9
        item.shadowed.shadow.color = Qt.rgba(0, 0, 0, 0.2)
        item.shadowed.shadow.yOffset = 2
        compare(item.shadowed.shadow.yOffset, 2)
        compare(item.separator.weight, Tessaro.Separator.Weight.Light)
        verify(item.separator.implicitWidth > 0 && item.separator.implicitHeight > 0)
        compare(item.heading.level, 2)
        verify(item.wheel.target)
        verify(item.popup.z >= 1)
        fuzzyCompare(Tessaro.ColorUtils.linearInterpolation("#000000", "#ffffff", 0.5).r, 0.5, 0.01)
    }
}
