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
