import QtQuick
import QtTest
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// FocusRect (two rings outside the parent, existing only while visible) and SmallBoxShadow
// (the parent's shape one pixel lower, behind it).
TestCase {
    id: testCase
    name: "FocusRectAndShadow"
    width: 200
    height: 120
    visible: true
    when: windowShown

    Component {
        id: ringScene
        Rectangle {
            width: 80
            height: 60
            color: "white"
            property alias target: target
            property alias ring: ring
            Rectangle {
                id: target
                x: 20
                y: 20
                width: 40
                height: 20
                color: "white"
                Impl.FocusRect {
                    id: ring
                    visible: false
                }
            }
        }
    }

    function sameColor(actual, expected, what) {
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        verify(Math.abs(actual.r - e.r) <= tolerance && Math.abs(actual.g - e.g) <= tolerance
               && Math.abs(actual.b - e.b) <= tolerance && Math.abs(actual.a - e.a) <= tolerance,
               what + ": got " + actual + ", expected " + e)
    }

    function withAlpha(c, alpha) {
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    function test_existsOnlyWhileVisible() {
        const scene = createTemporaryObject(ringScene, testCase)
        const ring = scene.ring
        compare(ring.active, false)
        compare(ring.item, null)
        ring.visible = true
        compare(ring.active, true)
        verify(ring.item)
        ring.visible = false
        compare(ring.item, null, "hiding destroys the rings")
        // Hidden through an ancestor: also no rings.
        ring.visible = true
        verify(ring.item)
        scene.target.visible = false
        compare(ring.item, null)
        scene.target.visible = true
        verify(ring.item)
    }

    // A control taken down while its ring shows takes the ring with it, quietly: the ring
    // holds no pointer to the control and reads only its parent's size and theme.
    Component {
        id: focusedControl
        T.Control {
            width: 40
            height: 20
            property alias ring: ring
            background: Rectangle {
                Impl.FocusRect {
                    id: ring
                    baseRadius: 3
                    visible: true
                }
            }
        }
    }

    function test_takenDownWhileShown() {
        const control = createTemporaryObject(focusedControl, testCase)
        verify(control.ring.item)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"destruction\" }", testCase)
        spy.target = control.Component
        control.destroy()
        spy.wait()
    }

    function test_geometry_data() {
        return [
            { tag: "square", baseRadius: 0, inner: 0, outer: 0 },
            { tag: "radius 3", baseRadius: 3, inner: 4, outer: 5 },
            { tag: "radius 5", baseRadius: 5, inner: 6, outer: 7 },
        ]
    }

    function test_geometry(data) {
        const scene = createTemporaryObject(ringScene, testCase)
        const ring = scene.ring
        ring.baseRadius = data.baseRadius
        ring.visible = true
        compare([ring.x, ring.y, ring.width, ring.height], [0, 0, 40, 20], "the loader fills its parent")
        const inner = ring.item
        verify(inner)
        compare(inner.border.width, 1)
        compare([inner.x, inner.y, inner.width, inner.height], [-1, -1, 42, 22])
        compare(inner.radius, data.inner)
        compare(inner.color.a, 0)
        compare(inner.children.length, 1)
        const outer = inner.children[0]
        compare(outer.border.width, 1)
        compare([outer.x, outer.y, outer.width, outer.height], [-1, -1, 44, 24])
        compare(outer.radius, data.outer)
        compare(outer.color.a, 0)

        const focus = ring.Tessaro.Theme.focusColor
        sameColor(inner.border.color, withAlpha(focus, 0.42), "inner ring")
        sameColor(outer.border.color, withAlpha(focus, 0.28), "outer ring")
    }

    // Pixels: one ring per pixel band outside the parent, nothing drawn inside it.
    function test_pixels() {
        const scene = createTemporaryObject(ringScene, testCase)
        scene.ring.visible = true
        waitForRendering(scene)
        const image = grabImage(scene)
        const focus = scene.ring.Tessaro.Theme.focusColor
        // Over white, a ring of alpha a shows white moved a of the way to the focus colour.
        const over = (alpha) => Qt.rgba(1 + (focus.r - 1) * alpha, 1 + (focus.g - 1) * alpha, 1 + (focus.b - 1) * alpha, 1)
        sameColor(image.pixel(40, 19), over(0.42), "first band above the parent")
        sameColor(image.pixel(40, 18), over(0.28), "second band above the parent")
        sameColor(image.pixel(40, 17), "white", "nothing beyond two bands")
        sameColor(image.pixel(19, 30), over(0.42), "first band left of the parent")
        sameColor(image.pixel(18, 30), over(0.28), "second band left of the parent")
        sameColor(image.pixel(60, 30), over(0.42), "first band right of the parent")
        sameColor(image.pixel(61, 30), over(0.28), "second band right of the parent")
        sameColor(image.pixel(40, 40), over(0.42), "first band below the parent")
        sameColor(image.pixel(40, 20), "white", "nothing inside the parent")
        sameColor(image.pixel(40, 30), "white", "nothing inside the parent")
        // Square rings: the corners are drawn too.
        sameColor(image.pixel(18, 18), over(0.28), "outer ring corner")
    }

    Component {
        id: shadowScene
        Rectangle {
            width: 100
            height: 60
            color: "white"
            property alias target: target
            property alias shadow: shadow
            Rectangle {
                id: target
                x: 10
                y: 10
                width: 50
                height: 30
                radius: 4
                color: "white"
                Impl.SmallBoxShadow {
                    id: shadow
                    radius: target.radius
                }
            }
        }
    }

    function test_shadow() {
        const scene = createTemporaryObject(shadowScene, testCase)
        const shadow = scene.shadow
        compare([shadow.x, shadow.y, shadow.width, shadow.height], [0, 1, 50, 30],
                "as high as the parent, one pixel lower")
        compare(shadow.z, -1)
        compare(shadow.radius, 4)
        compare(shadow.border.width, 0)
        compare(shadow.opacity, 1)
        verify(shadow instanceof Rectangle)
        sameColor(shadow.color, Qt.rgba(0, 0, 0, 0.1), "shadow colour")
        scene.target.height = 44
        compare(shadow.height, 44, "follows the parent's height")
        compare(shadow.y, 1)
        scene.target.width = 70
        compare(shadow.width, 70)

        // Below an opaque parent only its bottom row shows.
        scene.target.height = 30
        waitForRendering(scene)
        const image = grabImage(scene)
        // Black at alpha 0.1 over white.
        sameColor(image.pixel(35, 40), Qt.rgba(0.9, 0.9, 0.9, 1), "one shadow row under the parent")
        sameColor(image.pixel(35, 41), "white", "only one row")
        sameColor(image.pixel(35, 39), "white", "the parent covers the rest")
    }

    // The shadow has the radius its user gives it, whatever its parent's radius is or becomes:
    // its rounded corners show beside a square parent.
    Component {
        id: roundShadowScene
        Rectangle {
            width: 80
            height: 60
            color: "white"
            property alias target: target
            property alias shadow: shadow
            Rectangle {
                id: target
                x: 10
                y: 10
                width: 50
                height: 30
                color: "transparent"
                Impl.SmallBoxShadow {
                    id: shadow
                    radius: 10
                }
            }
        }
    }

    function test_shadowKeepsItsRadius() {
        const scene = createTemporaryObject(roundShadowScene, testCase)
        const shadow = scene.shadow
        for (const parentRadius of [0, 4, 15]) {
            scene.target.radius = parentRadius
            compare(shadow.radius, 10, "with the parent's radius " + parentRadius)
            waitForRendering(scene)
            const image = grabImage(scene)
            sameColor(image.pixel(10, 11), "white", "rounded top-left corner")
            sameColor(image.pixel(59, 40), "white", "rounded bottom-right corner")
            sameColor(image.pixel(35, 25), Qt.rgba(0.9, 0.9, 0.9, 1), "filled inside")
        }
        shadow.radius = 0
        waitForRendering(scene)
        sameColor(grabImage(scene).pixel(10, 11), Qt.rgba(0.9, 0.9, 0.9, 1), "square when its radius is 0")
    }

    // Moved to another parent, the shadow takes that parent's place and size.
    Component {
        id: twoParents
        Item {
            property alias first: first
            property alias second: second
            property alias shadow: shadow
            Rectangle {
                id: first
                width: 40
                height: 20
                Impl.SmallBoxShadow {
                    id: shadow
                    radius: 3
                }
            }
            Rectangle {
                id: second
                x: 50
                width: 60
                height: 10
            }
        }
    }

    function test_shadowReparented() {
        const scene = createTemporaryObject(twoParents, testCase)
        const shadow = scene.shadow
        shadow.parent = scene.second
        compare([shadow.x, shadow.y, shadow.width, shadow.height], [0, 1, 60, 10])
        scene.first.height = 50
        compare(shadow.height, 10, "the old parent no longer steers it")
        scene.second.height = 12
        compare(shadow.height, 12)
        compare(shadow.radius, 3)
    }

    // Its user's own values for what it is told: opacity and visible, written by declaration
    // or from script, as a pressed or disabled control does; it declares nothing else.
    Component {
        id: shadowedButton
        T.AbstractButton {
            id: button
            width: 40
            height: 40
            property alias shadow: shadow
            background: Rectangle {
                Impl.SmallBoxShadow {
                    id: shadow
                    radius: 4
                    opacity: button.down ? 0 : 1
                    visible: button.enabled
                }
            }
        }
    }

    function test_shadowSetByUser_data() {
        return [
            { tag: "at rest", down: false, enabled: true, opacity: 1, visible: true },
            { tag: "down", down: true, enabled: true, opacity: 0, visible: true },
            { tag: "disabled", down: false, enabled: false, opacity: 1, visible: false },
        ]
    }

    function test_shadowSetByUser(data) {
        const button = createTemporaryObject(shadowedButton, testCase)
        button.down = data.down
        button.enabled = data.enabled
        compare(button.shadow.opacity, data.opacity)
        compare(button.shadow.visible, data.visible)
        button.shadow.opacity = 0.5
        compare(button.shadow.opacity, 0.5, "written from script")
        for (const member of ["control", "baseRadius"])
            verify(!(member in button.shadow), member)
    }
}
