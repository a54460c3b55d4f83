import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// MediumShadow and LargeShadow (loaders that hold their shadow only while visible, faded
// once), OverlayDimBackground and OverlayModalBackground.
TestCase {
    id: testCase
    name: "PopupDecorations"
    width: 300
    height: 200
    visible: true
    when: windowShown

    Component {
        id: mediumScene
        Rectangle {
            width: 120
            height: 100
            color: "white"
            property alias background: background
            property alias shadow: shadow
            Rectangle {
                id: background
                x: 30
                y: 20
                width: 60
                height: 40
                radius: 7
                color: "white"
                Impl.MediumShadow {
                    id: shadow
                    radius: background.radius
                }
            }
        }
    }

    Component {
        id: largeScene
        Rectangle {
            width: 120
            height: 100
            color: "white"
            property alias background: background
            property alias shadow: shadow
            Rectangle {
                id: background
                x: 30
                y: 20
                width: 60
                height: 40
                color: "white"
                Impl.LargeShadow {
                    id: shadow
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

    function test_shadows_data() {
        return [
            { tag: "medium", scene: mediumScene, radius: 7, size: 9, yOffset: 2 },
            { tag: "large (default radius)", scene: largeScene, radius: 5, size: 15, yOffset: 3 },
        ]
    }

    function test_shadows(data) {
        const scene = createTemporaryObject(data.scene, testCase)
        const shadow = scene.shadow
        compare(shadow.radius, data.radius)
        compare(shadow.z, -1)
        compare([shadow.x, shadow.y, shadow.width, shadow.height], [0, 0, 60, 40], "fills the background")
        const rect = shadow.item
        verify(rect)
        compare([rect.x, rect.y, rect.width, rect.height], [0, 0, 60, 40])
        compare(rect.radius, data.radius)
        compare(rect.color.a, 0, "the rectangle itself draws nothing")
        sameColor(rect.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow colour")
        compare(rect.shadow.size, data.size)
        compare(rect.shadow.yOffset, data.yOffset)
        compare(rect.opacity, 1)
        shadow.radius = 2
        compare(rect.radius, 2)
    }

    // Shown and hidden repeatedly, the shadow item is created and destroyed each time.
    function test_existsOnlyWhileVisible() {
        const scene = createTemporaryObject(mediumScene, testCase)
        const shadow = scene.shadow
        const items = []
        for (let i = 0; i < 3; ++i) {
            verify(shadow.item)
            verify(items.indexOf(shadow.item) < 0, "a new item each time")
            items.push(shadow.item)
            scene.background.visible = false
            compare(shadow.active, false)
            compare(shadow.item, null)
            scene.background.visible = true
        }
        shadow.visible = false
        compare(shadow.item, null, "the user's visible too")
    }

    // Darkness of the shadow below the background, relative to the white scene.
    // (grabImage() renders the current state itself.)
    function darknessBelow(scene) {
        const pixel = grabImage(scene).pixel(60, 62)
        return 1 - pixel.r
    }

    // The loader's opacity is applied once: at 0.5 the shadow is half as dark, not a
    // quarter, and the change fades.
    function test_fadesOnce() {
        const scene = createTemporaryObject(mediumScene, testCase)
        const shadow = scene.shadow
        const full = darknessBelow(scene)
        verify(full > 0.03, "a visible shadow below the background: " + full)
        shadow.opacity = 0.5
        tryCompare(shadow, "opacity", 0.5)
        compare(shadow.item.opacity, 1, "the shadow item is not faded on its own")
        const half = darknessBelow(scene)
        verify(Math.abs(half - full / 2) <= 1.5 / 255, "half as dark: " + half + " of " + full)
        shadow.opacity = 0
        tryCompare(shadow, "opacity", 0)
        verify(darknessBelow(scene) < 1 / 255)
    }

    // A shadow faded outside every window (its pop-up closed) finishes its fade: nothing
    // waits for a window and keeps the animation clock running.
    function test_fadeOutsideAnyWindow() {
        const scene = createTemporaryObject(mediumScene, null)
        verify(scene)
        compare(scene.Window.window, null)
        scene.shadow.opacity = 0.5
        // An eased fade can round to its end value a frame before it stops: wait for the
        // animation itself, then check where it left the shadow.
        tryVerify(() => SolvaneTest.runningAnimations(scene) === 0, 5000, "the fade ended")
        compare(scene.shadow.opacity, 0.5)
    }

    // The shadow of a large outline is the same all along each straight edge, and its
    // corners look alike whatever the outline's size: the soft edge follows the outline.
    Component {
        id: bareShadowScene
        Rectangle {
            width: 300
            height: 200
            color: "white"
            property alias outline: outline
            property alias shadow: shadow
            Item {
                id: outline
                x: 40
                y: 30
                Impl.LargeShadow {
                    id: shadow
                }
            }
        }
    }

    function test_shadowAlongEdges_data() {
        return [
            { tag: "small", width: 40, height: 30 },
            { tag: "medium", width: 120, height: 90 },
            { tag: "large", width: 220, height: 140 },
            { tag: "fractional", width: 120.5, height: 90.5 },
        ]
    }

    function test_shadowAlongEdges(data) {
        const scene = createTemporaryObject(bareShadowScene, testCase)
        scene.outline.width = data.width
        scene.outline.height = data.height
        waitForRendering(scene)
        const image = grabImage(scene)
        const left = 40, top = 30
        const right = left + Math.floor(data.width), bottom = top + Math.floor(data.height)
        const darkness = (x, y) => 1 - image.pixel(x, y).r
        // Inside the outline nothing is drawn; outside it darkens towards the outline, and
        // most below it (the offset is downward).
        compare(darkness(left + 10, top + 10), 0, "inside")
        verify(darkness(left + 20, bottom + 2) > darkness(left + 20, top - 2), "darker below than above")
        verify(darkness(left - 2, top + 20) > darkness(left - 8, top + 20), "fading out")
        compare(darkness(left - 30, top + 20), 0, "beyond the shadow's reach")
        // A straight edge's middle is the same along the edge (within rounding).
        if (data.width >= 120) {
            const xs = [left + 40, Math.round((left + right) / 2), right - 40]
            for (const dy of [1, 3, 6, 10]) {
                for (const x of xs)
                    verify(Math.abs(darkness(x, bottom + dy) - darkness(xs[0], bottom + dy)) <= 1.5 / 255,
                           "along the bottom edge at " + x + ", " + dy + " below")
            }
        }
    }

    function shadowImage(width, height) {
        const scene = createTemporaryObject(bareShadowScene, testCase)
        scene.outline.width = width
        scene.outline.height = height
        waitForRendering(scene)
        return grabImage(scene)
    }

    // Each corner's shadow is the same for outlines of different sizes.
    function test_cornersAlike() {
        const medium = shadowImage(120, 90)
        const large = shadowImage(220, 140)
        const left = 40, top = 30
        const corners = [
            { x: left, y: top, mx: left, my: top },
            { x: left + 220, y: top, mx: left + 120, my: top },
            { x: left, y: top + 140, mx: left, my: top + 90 },
            { x: left + 220, y: top + 140, mx: left + 120, my: top + 90 },
        ]
        for (const c of corners) {
            for (let dx = -16; dx <= 16; dx += 4) {
                for (let dy = -16; dy <= 16; dy += 4) {
                    const here = large.pixel(c.x + dx, c.y + dy).r
                    const there = medium.pixel(c.mx + dx, c.my + dy).r
                    verify(Math.abs(here - there) <= 1.5 / 255, `corner ${c.x},${c.y} at ${dx},${dy}: ${here} vs ${there}`)
                }
            }
        }
    }


    Component {
        id: dimComponent
        Impl.OverlayDimBackground {
            width: 50
            height: 50
        }
    }
    Component {
        id: modalComponent
        Impl.OverlayModalBackground {
            width: 50
            height: 50
        }
    }

    function test_overlays_data() {
        return [
            { tag: "dim", component: dimComponent, alpha: 0.2 },
            { tag: "modal", component: modalComponent, alpha: 0.4 },
        ]
    }

    function test_overlays(data) {
        const overlay = createTemporaryObject(data.component, testCase, { opacity: 0 })
        verify(overlay)
        sameColor(overlay.color, Qt.rgba(0, 0, 0, data.alpha), "colour")
        compare(overlay.border.width, 0)
        // The pop-up drives the opacity; every change fades.
        overlay.opacity = 1
        tryCompare(overlay, "opacity", 1)
        overlay.opacity = 0
        tryCompare(overlay, "opacity", 0)
    }

    Component {
        id: popupComponent
        T.Popup {
            id: popup
            x: 10
            y: 10
            width: 100
            height: 60
            T.Overlay.modal: Impl.OverlayModalBackground {}
            T.Overlay.modeless: Impl.OverlayDimBackground {}
            background: Rectangle {
                color: "white"
                Impl.MediumShadow {}
            }
        }
    }

    // As installed by the pop-ups: the overlay exists while the pop-up is open, the shadow
    // item while it is shown.
    function test_inPopup_data() {
        return [
            { tag: "modal", modal: true, dim: true, alpha: 0.4 },
            { tag: "dimming, not modal", modal: false, dim: true, alpha: 0.2 },
        ]
    }

    function test_inPopup(data) {
        const popup = createTemporaryObject(popupComponent, testCase, { modal: data.modal, dim: data.dim })
        const shadow = popup.background.children[0]
        compare(shadow.item, null, "closed: no shadow item")
        popup.open()
        tryCompare(popup, "opened", true)
        verify(shadow.item)
        const overlay = T.Overlay.overlay
        let sheet = null
        for (let i = 0; i < overlay.children.length; ++i) {
            if (overlay.children[i].color !== undefined && overlay.children[i].color.a > 0)
                sheet = overlay.children[i]
        }
        verify(sheet, "an overlay sheet")
        sameColor(sheet.color, Qt.rgba(0, 0, 0, data.alpha), "sheet colour")
        tryCompare(sheet, "opacity", 1)
        popup.close()
        tryCompare(popup, "visible", false)
        compare(shadow.item, null, "closed again: no shadow item")
    }
}
