import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The attached tool tip, as the item delegate relies on it.
TestCase {
    id: testCase
    name: "ToolTip"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: targetComponent
        Rectangle {
            x: 150
            y: 200
            width: 120
            height: 30
            color: "grey"
        }
    }

    function test_attached() {
        const target = createTemporaryObject(targetComponent, testCase)
        target.T.ToolTip.text = "Some help text"
        target.T.ToolTip.delay = 0
        target.T.ToolTip.visible = true
        const tip = target.T.ToolTip.toolTip
        verify(tip)
        tryCompare(tip, "opened", true)
        compare(tip.text, "Some help text")
        compare(tip.z, 999)
        compare(tip.timeout, -1)
        compare(tip.Tessaro.Theme.colorSet, Tessaro.Theme.Tooltip)
        compare(tip.Tessaro.Theme.inherit, false)
        compare(tip.closePolicy, T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent
                                 | T.Popup.CloseOnReleaseOutsideParent)
        // Centred above the item, a small spacing away.
        compare(tip.x, Math.round((target.width - tip.implicitWidth) / 2))
        compare(tip.y, -tip.implicitHeight - Tessaro.Units.smallSpacing)
        compare(tip.contentItem.wrapMode, Text.WordWrap)
        const enter = tip.enter.animations[0]
        compare(enter.duration, Tessaro.Units.shortDuration)
        compare(enter.easing.type, Easing.OutCubic)
        // No time-out of its own: it stays until its condition ends.
        wait(Tessaro.Units.shortDuration + 100)
        verify(tip.visible)
        target.T.ToolTip.visible = false
        tryCompare(tip, "visible", false)
        const exit = tip.exit.animations[0]
        compare(exit.duration, Tessaro.Units.shortDuration)
        compare(exit.easing.type, Easing.InCubic)
    }

    // Colours of a shown tool tip: text, fill and border in the tool tip's set, in the
    // disabled look when it is disabled; the border is that set's separator colour.
    Component {
        id: tipComponent
        ToolTip {
            text: "Coloured"
            delay: 0
        }
    }
    Component {
        id: setReference
        Item {
            Tessaro.Theme.inherit: false
        }
    }
    function test_colours_data() {
        return [
            { tag: "tooltip set", set: Tessaro.Theme.Tooltip, enabled: true, ratio: 0.2 },
            { tag: "tooltip set disabled", set: Tessaro.Theme.Tooltip, enabled: false, ratio: 0.2 },
            { tag: "view set", set: Tessaro.Theme.View, enabled: true, ratio: 0.2 },
            { tag: "button set", set: Tessaro.Theme.Button, enabled: true, ratio: 0.3 },
            { tag: "selection set", set: Tessaro.Theme.Selection, enabled: true, ratio: -1 },
        ]
    }
    function test_colours(data) {
        const target = createTemporaryObject(targetComponent, testCase)
        const tip = createTemporaryObject(tipComponent, target)
        const reference = createTemporaryObject(setReference, testCase, { enabled: data.enabled })
        reference.Tessaro.Theme.colorSet = data.set
        tip.Tessaro.Theme.colorSet = data.set
        tip.enabled = data.enabled
        tip.open()
        tryCompare(tip, "opened", true)
        const theme = reference.Tessaro.Theme
        const text = tip.contentItem, bg = tip.background
        verify(Qt.colorEqual(text.color, theme.textColor), `text ${text.color} != ${theme.textColor}`)
        verify(Qt.colorEqual(bg.color, theme.backgroundColor), `fill ${bg.color} != ${theme.backgroundColor}`)
        const border = data.ratio < 0 ? theme.focusColor
                     : Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, data.ratio)
        verify(Qt.colorEqual(bg.border.color, border), `border ${bg.border.color} != ${border}`)
        // The text keeps its colours when an application hides the background.
        bg.visible = false
        verify(Qt.colorEqual(text.color, theme.textColor), `bare text ${text.color} != ${theme.textColor}`)
        tip.close()
        tryCompare(tip, "visible", false)
    }

    function test_delay() {
        const target = createTemporaryObject(targetComponent, testCase)
        target.T.ToolTip.text = "Later"
        target.T.ToolTip.delay = 300
        target.T.ToolTip.visible = true
        const tip = target.T.ToolTip.toolTip
        wait(100)
        verify(!tip.visible)
        tryCompare(tip, "visible", true, 2000)
        target.T.ToolTip.visible = false
        tryCompare(tip, "visible", false)
    }
}
