import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Popup: size from content and paddings, border, shadow, overlays and the fades.
TestCase {
    id: testCase
    name: "Popup"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: popupComponent
        Popup {
            property alias content: content
            x: 20
            y: 20
            Item {
                id: content
                implicitWidth: 100
                implicitHeight: 40
            }
        }
    }
    Component {
        id: reference
        Item { Tessaro.Theme.inherit: false }
    }

    function cleanup() {
        if (SolvaneTest.removeConfigFile("quarnglobals"))
            tryVerify(() => Tessaro.Units.shortDuration === 100)
    }

    function setFactor(factor) {
        verify(SolvaneTest.writeConfigFile("quarnglobals", `[QUARN]\nAnimationDurationFactor=${factor}\n`))
        tryVerify(() => Tessaro.Units.longDuration === Math.max(1, Math.round(200 * factor)))
    }

    function test_implicitSize_data() {
        return [
            { tag: "default paddings", w: 100, h: 40, props: {}, iw: 124, ih: 64 },
            { tag: "empty content", w: 0, h: 0, props: {}, iw: 24, ih: 24 },
            { tag: "fractional content", w: 10.5, h: 3.25, props: {}, iw: 34.5, ih: 27.25 },
            { tag: "padding 0", w: 100, h: 40, props: { padding: 0 }, iw: 100, ih: 40 },
            { tag: "sides", w: 100, h: 40, props: { leftPadding: 1, rightPadding: 2, topPadding: 3, bottomPadding: 4 }, iw: 103, ih: 47 },
            { tag: "insets do not count", w: 100, h: 40, props: { leftInset: 5, topInset: 5 }, iw: 124, ih: 64 },
            { tag: "content size set", w: 100, h: 40, props: { contentWidth: 50, contentHeight: 10 }, iw: 74, ih: 34 },
        ]
    }
    function test_implicitSize(data) {
        const popup = createTemporaryObject(popupComponent, testCase, data.props)
        popup.content.implicitWidth = data.w
        popup.content.implicitHeight = data.h
        compare(Impl.Units.veryLargeSpacing, 12)
        compare(popup.implicitWidth, data.iw)
        compare(popup.implicitHeight, data.ih)
    }

    // The overlay items the template shows behind the pop-up, by colour.
    function overlayItems(popup) {
        const overlay = popup.T.Overlay.overlay
        let found = []
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.visible && child.color !== undefined && child !== popup.background
                    && (Qt.colorEqual(child.color, Qt.rgba(0, 0, 0, 0.4)) || Qt.colorEqual(child.color, Qt.rgba(0, 0, 0, 0.2))))
                found.push(child)
        }
        return found
    }

    function test_borderAndOverlay_data() {
        return [
            { tag: "modeless", modal: false, dim: undefined, border: 1, overlay: null },
            { tag: "modeless dim", modal: false, dim: true, border: 0, overlay: Qt.rgba(0, 0, 0, 0.2) },
            { tag: "modal", modal: true, dim: undefined, border: 0, overlay: Qt.rgba(0, 0, 0, 0.4) },
            { tag: "modal no dim", modal: true, dim: false, border: 1, overlay: null },
        ]
    }
    function test_borderAndOverlay(data) {
        let props = { modal: data.modal }
        if (data.dim !== undefined)
            props.dim = data.dim
        const popup = createTemporaryObject(popupComponent, testCase, props)
        popup.open()
        tryCompare(popup, "opened", true)
        compare(popup.background.border.width, data.border)
        const overlays = overlayItems(popup)
        if (data.overlay === null) {
            compare(overlays.length, 0)
        } else {
            compare(overlays.length, 1)
            verify(Qt.colorEqual(overlays[0].color, data.overlay))
            verify(overlays[0] instanceof Impl.StandardRectangle)
        }
        popup.close()
        tryCompare(popup, "visible", false)
    }

    // Fill and border in the pop-up's inherited set, the outline rounded, the shadow beneath.
    function test_surface_data() {
        return [
            { tag: "window", set: Tessaro.Theme.Window, ratio: 0.2 },
            { tag: "view", set: Tessaro.Theme.View, ratio: 0.2 },
            { tag: "button", set: Tessaro.Theme.Button, ratio: 0.3 },
        ]
    }
    function test_surface(data) {
        const holder = createTemporaryObject(reference, testCase, { width: 300, height: 300 })
        holder.Tessaro.Theme.colorSet = data.set
        const popup = createTemporaryObject(popupComponent, holder)
        popup.open()
        tryCompare(popup, "opened", true)
        const theme = createTemporaryObject(reference, testCase)
        theme.Tessaro.Theme.colorSet = data.set
        const bg = popup.background
        compare(bg.color, theme.Tessaro.Theme.backgroundColor)
        verify(Qt.colorEqual(bg.border.color, Impl.Theme.separatorColorHelper(
            theme.Tessaro.Theme.backgroundColor, theme.Tessaro.Theme.textColor, data.ratio)))
        compare(bg.radius, Impl.Units.smallRadius)
        verify(bg.radius > 0)
        compare(bg.border.pixelAligned, false)

        let shadow = null
        for (let i = 0; i < bg.children.length; ++i) {
            if (bg.children[i] instanceof Impl.MediumShadow)
                shadow = bg.children[i]
        }
        verify(shadow)
        compare(shadow.radius, bg.radius)
        verify(shadow.item, "the shadow is loaded while the pop-up shows")
        // The shadow darkens below the pop-up's bottom edge.
        waitForRendering(popup.contentItem)
        const image = grabImage(testCase)
        const below = image.pixel(popup.x + popup.width / 2, popup.y + popup.height + 2)
        const far = image.pixel(popup.x + popup.width / 2, popup.y + popup.height + 30)
        verify(below.r < far.r, `no shadow: ${below} vs ${far}`)

        // A change of the surrounding set follows at once.
        holder.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        theme.Tessaro.Theme.colorSet = Tessaro.Theme.Selection
        compare(bg.color, theme.Tessaro.Theme.backgroundColor)
        compare(bg.border.color, theme.Tessaro.Theme.focusColor)
        popup.close()
        tryCompare(popup, "visible", false)
    }

    function test_fades_data() {
        return [
            { tag: "factor 1", factor: 1, duration: 100 },
            { tag: "factor 0", factor: 0, duration: 0 },
        ]
    }
    function test_fades(data) {
        setFactor(data.factor)
        const popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        if (data.duration > 0) {
            // Fading in, not yet opened: read at once rather than after a wait, which a slow
            // machine may stretch past the whole fade.
            verify(popup.enter.running)
            verify(!popup.opened)
        }
        tryCompare(popup, "opened", true)
        compare(popup.opacity, 1)
        // Drawn: also with animations off the pop-up ends opaque.
        waitForRendering(popup.contentItem)
        const centre = grabImage(testCase).pixel(popup.x + popup.width / 2, popup.y + popup.height / 2)
        verify(Qt.colorEqual(centre, popup.background.color), `${centre} != ${popup.background.color}`)
        popup.close()
        if (data.duration > 0) {
            verify(popup.exit.running)
            verify(popup.visible, "closed before the fade ended")
        }
        tryCompare(popup, "visible", false)

        // Read once the transitions have run (their contents are created on first use).
        for (const transition of [popup.enter, popup.exit]) {
            compare(transition.animations.length, 1)
            const animation = transition.animations[0]
            compare(animation.property, "opacity")
            compare(animation.duration, data.duration)
            compare(animation.easing.type, Easing.InOutQuad)
        }
        compare(popup.enter.animations[0].from, 0)
        compare(popup.enter.animations[0].to, 1)
        compare(popup.exit.animations[0].from, 1)
        compare(popup.exit.animations[0].to, 0)
    }
    // A declared transition's animation is made as its pop-up first shows, or at once for a
    // pop-up made open; it follows the framework's duration.
    Component {
        id: openPopupComponent
        Popup {
            visible: true
            Item {
                implicitWidth: 100
                implicitHeight: 40
            }
        }
    }

    function test_fadesMadeWhenNeeded() {
        const closed = createTemporaryObject(popupComponent, testCase)
        compare(closed.enter.animations.length, 0, "nothing made before the first opening")
        compare(closed.exit.animations.length, 0)

        const popup = createTemporaryObject(openPopupComponent, testCase)
        compare(popup.enter.animations.length, 1, "made open")
        tryCompare(popup, "opened", true)
        compare(popup.opacity, 1)
        setFactor(2)
        compare(popup.enter.animations[0].duration, 200)
        popup.close()
        verify(popup.exit.running)
        compare(popup.exit.animations[0].duration, 200)
        tryCompare(popup, "visible", false)
    }

    // The dimming sheet behind a pop-up: Qt removes it when the pop-up's exit ends, so its
    // fade out must have reached 0 by then. Its last opacity before removal is recorded
    // as it changes, not sampled after a wait.
    Component {
        id: dialogComponent
        Dialog { x: 20; y: 20; width: 120; height: 80 }
    }
    Component {
        id: drawerComponent
        Drawer { width: 120; height: 400 }
    }
    function sheetIn(overlay, alpha) {
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i]
            if (child.color !== undefined && Math.abs(child.color.a - alpha) < 0.01 && child.width === overlay.width)
                return child
        }
        return null
    }
    function recordOpacity(sheet) {
        const record = { last: sheet.opacity, destroyed: false }
        sheet.opacityChanged.connect(() => { record.last = sheet.opacity })
        sheet.Component.destruction.connect(() => { record.destroyed = true })
        return record
    }
    function test_overlayFadesOut_data() {
        return [
            { tag: "Popup, modal", component: popupComponent, modal: true, alpha: 0.4 },
            { tag: "Popup, dimming", component: popupComponent, modal: false, alpha: 0.2 },
            { tag: "Dialog, modal", component: dialogComponent, modal: true, alpha: 0.4 },
            { tag: "Dialog, dimming", component: dialogComponent, modal: false, alpha: 0.2 },
            { tag: "Drawer, modal", component: drawerComponent, modal: true, alpha: 0.4 },
        ]
    }
    function test_overlayFadesOut(data) {
        const popup = createTemporaryObject(data.component, testCase, { modal: data.modal, dim: true })
        popup.open()
        tryCompare(popup, "opened", true)
        const sheet = sheetIn(T.Overlay.overlay, data.alpha)
        verify(sheet, "a dimming sheet")
        tryCompare(sheet, "opacity", 1)
        const record = recordOpacity(sheet)
        popup.close()
        verify(popup.visible)
        tryCompare(popup, "visible", false)
        tryVerify(() => record.destroyed, 5000, "removed with the pop-up")
        compare(record.last, 0)
    }

    // In over the long duration, out over the short one: with a long duration far beyond
    // the pop-up's short fade in, the sheet is still faint when the pop-up has opened, and
    // still at 0 when it is gone.
    function test_overlayDurations() {
        verify(SolvaneTest.setFrameworkDurations(25, 50, 100000, 200000))
        try {
            const popup = createTemporaryObject(popupComponent, testCase, { modal: true })
            popup.open()
            tryCompare(popup, "opened", true)
            const sheet = sheetIn(T.Overlay.overlay, 0.4)
            verify(sheet, "a dimming sheet")
            verify(sheet.opacity > 0 && sheet.opacity < 0.5, "fading in over the long duration: " + sheet.opacity)
            const record = recordOpacity(sheet)
            popup.close()
            tryCompare(popup, "visible", false)
            tryVerify(() => record.destroyed, 5000, "removed with the pop-up")
            compare(record.last, 0)
        } finally {
            verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
        }
    }

    // Each sheet fades out over its own pop-up's exit, on the test's own clock: half way
    // through the exit it is at about half strength, and it has reached 0 when Qt removes it
    // with the pop-up. The dialog leaves over the long duration, the others over the short one.
    // Qt sets a drawer's sheet to the drawer's position as it slides; a tool tip's exit is an
    // animator, which Qt does not wait for: the tip goes at once and its sheet fades on alone.
    Component {
        id: toolTipComponent
        ToolTip { x: 20; y: 20; delay: 0; text: "A tip" }
    }
    function test_sheetFollowsExit_data() {
        return [
            { tag: "Popup, modal", component: popupComponent, modal: true, alpha: 0.4, exit: 100 },
            { tag: "Popup, dimming", component: popupComponent, modal: false, alpha: 0.2, exit: 100 },
            { tag: "Dialog, modal", component: dialogComponent, modal: true, alpha: 0.4, exit: 200 },
            { tag: "Dialog, dimming", component: dialogComponent, modal: false, alpha: 0.2, exit: 200 },
            { tag: "Drawer, modal", component: drawerComponent, modal: true, alpha: 0.4, exit: 200, slides: true },
            { tag: "ToolTip, modal", component: toolTipComponent, modal: true, alpha: 0.4, exit: 100, goesAtOnce: true },
        ]
    }
    function test_sheetFollowsExit(data) {
        const popup = createTemporaryObject(data.component, testCase, { modal: data.modal, dim: true })
        SolvaneTest.holdAnimationClock()
        try {
            popup.open()
            SolvaneTest.advanceAnimationClock(400, 10)
            tryCompare(popup, "opened", true)
            const sheet = sheetIn(T.Overlay.overlay, data.alpha)
            verify(sheet, "a dimming sheet")
            compare(sheet.opacity, 1)
            const record = recordOpacity(sheet)
            popup.close()
            SolvaneTest.advanceAnimationClock(data.exit / 2, 10)
            compare(popup.visible, !data.goesAtOnce, "still leaving")
            if (data.slides)
                fuzzyCompare(sheet.opacity, popup.position, 0.01, "with the drawer's position")
            else
                verify(Math.abs(sheet.opacity - 0.5) <= 0.1, "half way: " + sheet.opacity)
            // The rest of the exit; then the clock runs on its own for the drawer's last
            // eased steps.
            SolvaneTest.advanceAnimationClock(data.exit / 2 + 100, 10)
            SolvaneTest.releaseAnimationClock()
            tryCompare(popup, "visible", false)
            tryVerify(() => record.destroyed, 5000, "removed with the pop-up")
            compare(record.last, 0)
        } finally {
            SolvaneTest.releaseAnimationClock()
        }
    }
}
