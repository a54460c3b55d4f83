import QtQuick
import QtQuick.Templates as T
import QtTest
import org.quarn.solvane.impl as Impl

// The inline indicators follow their control after creation: paddings, size, content and
// mirroring that change later move them as they would have placed them from the start.
TestCase {
    id: testCase
    name: "IndicatorPlacement"
    width: 400
    height: 300
    visible: true
    when: windowShown

    Component {
        id: checkComponent
        T.CheckBox {
            id: box
            property bool mirror: false
            property bool trailing: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            text: "Check"
            contentItem: Item {}
            indicator: Impl.CheckIndicator {
                control: box
                mirrored: box.trailing ? !box.mirrored : box.mirrored
            }
        }
    }

    Component {
        id: radioComponent
        T.RadioButton {
            id: radio
            property bool mirror: false
            property bool trailing: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            text: "Radio"
            contentItem: Item {}
            indicator: Impl.RadioIndicator {
                control: radio
                mirrored: radio.trailing ? !radio.mirrored : radio.mirrored
            }
        }
    }

    Component {
        id: switchComponent
        T.Switch {
            id: toggle
            property bool mirror: false
            property bool trailing: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            text: "Switch"
            contentItem: Item {}
            indicator: Impl.SwitchIndicator {
                control: toggle
                mirrored: toggle.trailing ? !toggle.mirrored : toggle.mirrored
            }
        }
    }

    // The indicator types with a default `mirrored`: the same controls without the binding.
    Component {
        id: defaultCheckComponent
        T.CheckBox {
            id: defaultBox
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            contentItem: Item {}
            indicator: Impl.CheckIndicator { control: defaultBox }
        }
    }

    Component {
        id: defaultSwitchComponent
        T.Switch {
            id: defaultToggle
            property bool mirror: false
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            leftPadding: 10
            rightPadding: 14
            topPadding: 4
            bottomPadding: 8
            contentItem: Item {}
            indicator: Impl.SwitchIndicator { control: defaultToggle }
        }
    }

    Component {
        id: contentComponent
        Item {}
    }

    // The placement, written out for the control's current values.
    function expectedPosition(control, ind, where) {
        const x = where === "left" ? control.leftPadding
                : where === "right" ? control.width - ind.width - control.rightPadding
                : control.leftPadding + (control.availableWidth - ind.width) / 2
        return Qt.point(x, control.topPadding + (control.availableHeight - ind.height) / 2)
    }

    function changes() {
        return {
            padding: c => { c.leftPadding = 3; c.rightPadding = 21; c.topPadding = 1; c.bottomPadding = 13 },
            leftPadding: c => { c.leftPadding = 30 },
            rightPadding: c => { c.rightPadding = 40 },
            verticalPaddings: c => { c.topPadding = 0; c.bottomPadding = 0 },
            bottomPadding: c => { c.bottomPadding = 20 },
            size: c => { c.width = 300; c.height = 61 },
            indicatorSize: c => { c.indicator.width = 51; c.indicator.height = 13 },
            mirror: c => { c.mirror = !c.mirror },
            trailing: c => { c.trailing = !c.trailing },
            setMirrored: c => { c.indicator.mirrored = !c.indicator.mirrored },
            zeroContent: c => { c.contentItem.width = 0 },
            noContent: c => { c.contentItem = null },
            newContent: c => { c.contentItem = null; c.contentItem = contentComponent.createObject(c) },
        }
    }

    function test_followsChanges_data() {
        const rows = []
        const kinds = [["check", checkComponent], ["radio", radioComponent], ["switch", switchComponent]]
        const cases = [
            // change, mirror, trailing, where before, where after, content after
            ["padding", false, false, "left", "left", true],
            ["padding", true, false, "right", "right", true],
            ["leftPadding", false, false, "left", "left", true],
            ["rightPadding", true, false, "right", "right", true],
            ["verticalPaddings", false, false, "left", "left", true],
            ["bottomPadding", false, false, "left", "left", true],
            ["size", true, false, "right", "right", true],
            ["indicatorSize", true, false, "right", "right", true],
            ["mirror", false, false, "left", "right", true],
            ["mirror", true, false, "right", "left", true],
            ["mirror", false, true, "right", "left", true],
            ["trailing", false, false, "left", "right", true],
            ["setMirrored", false, false, "left", "right", true],
            ["zeroContent", true, false, "right", "centre", false],
            ["noContent", false, false, "left", "centre", false],
            ["newContent", true, false, "right", "right", true],
        ]
        for (const [kind, comp] of kinds) {
            for (const [change, mirror, trailing, before, after, content] of cases) {
                rows.push({ tag: kind + ", " + change + (mirror ? ", mirrored" : "") + (trailing ? ", trailing" : ""),
                            comp: comp, change: change, mirror: mirror, trailing: trailing,
                            before: before, after: after, content: content })
            }
        }
        return rows
    }

    function test_followsChanges(data) {
        const control = createTemporaryObject(data.comp, testCase, { mirror: data.mirror, trailing: data.trailing })
        const ind = control.indicator
        compare(ind.controlHasContent, true)
        compare(Qt.point(ind.x, ind.y), expectedPosition(control, ind, data.before))

        changes()[data.change](control)
        tryCompare(ind, "controlHasContent", data.content)
        compare(Qt.point(ind.x, ind.y), expectedPosition(control, ind, data.after))
    }

    // Without a binding of its own, `mirrored` is the control's and follows it.
    function test_defaultMirrored_data() {
        return [
            { tag: "check", comp: defaultCheckComponent },
            { tag: "switch", comp: defaultSwitchComponent },
        ]
    }

    function test_defaultMirrored(data) {
        const control = createTemporaryObject(data.comp, testCase)
        const ind = control.indicator
        const changed = createTemporaryObject(signalSpyComponent, testCase, { target: ind, signalName: "mirroredChanged" })
        compare(ind.mirrored, false)
        compare(ind.x, 10)
        control.mirror = true
        compare(ind.mirrored, true)
        compare(changed.count, 1)
        compare(ind.x, expectedPosition(control, ind, "right").x)
        // A value of its own stops the following.
        ind.mirrored = false
        control.mirror = false
        control.mirror = true
        compare(ind.mirrored, false)
        compare(ind.x, 10)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
    // An application's own x or y replaces the rule: later changes of sizes, paddings,
    // content or mirroring leave it where the application put it.
    function test_applicationPlacementStays_data() {
        const rows = []
        for (const [kind, comp] of [["check", checkComponent], ["radio", radioComponent], ["switch", switchComponent]]) {
            for (const change of ["padding", "size", "indicatorSize", "mirror", "zeroContent"])
                rows.push({ tag: kind + ", " + change, comp: comp, change: change })
        }
        return rows
    }

    function test_applicationPlacementStays(data) {
        const control = createTemporaryObject(data.comp, testCase)
        const ind = control.indicator
        ind.x = 3
        ind.y = 5
        changes()[data.change](control)
        compare(ind.x, 3)
        compare(ind.y, 5)
    }
}
