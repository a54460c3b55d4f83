import QtQuick
import QtQuick.Templates as T
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

TestCase {
    id: testCase
    name: "SpinBoxIndicator"
    width: 400
    height: 300
    visible: true
    when: windowShown

    // A rounded corner leaves its corner pixel to whatever lies below; a square one draws it.
    function cornerDrawn(pixel, edgeColor) {
        const distance = Math.abs(pixel.r - edgeColor.r) + Math.abs(pixel.g - edgeColor.g) + Math.abs(pixel.b - edgeColor.b)
        return distance < 0.1
    }

    // Controls are created under the pointer's last position: park it where none lies.
    function init() {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }
    function cleanup() {
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
    }

    Component {
        id: spinBoxComponent
        T.SpinBox {
            id: spin
            property bool mirror: false
            property int upAlignment: Qt.AlignRight
            LayoutMirroring.enabled: mirror
            width: 200
            height: 40
            hoverEnabled: true
            value: 50
            contentItem: Item {}
            down.indicator: Impl.SpinBoxIndicator {
                button: spin.down
                alignment: Qt.AlignLeft
                mirrored: spin.mirrored
            }
            up.indicator: Impl.SpinBoxIndicator {
                button: spin.up
                alignment: spin.upAlignment
                mirrored: spin.mirrored
            }
        }
    }

    Component {
        id: popupComponent
        T.Popup {
            property alias spin: popupSpin
            width: 220
            height: 60
            contentItem: T.SpinBox {
                id: popupSpin
                width: 200
                height: 40
                contentItem: Item {}
                up.indicator: Impl.SpinBoxIndicator {
                    button: popupSpin.up
                    alignment: Qt.AlignRight
                    mirrored: popupSpin.mirrored
                }
            }
        }
    }

    // Children in stacking order: separator, pressed background, icon.
    function separatorOf(face) { return face.children[0] }
    function pressedOf(face) { return face.children[1] }
    function iconOf(face) { return face.children[2] }

    function separatorColor(theme, ratio) {
        const bg = theme.backgroundColor
        const light = Tessaro.ColorUtils.brightnessForColor(bg) === Tessaro.ColorUtils.Light
        return Tessaro.ColorUtils.linearInterpolation(bg, theme.textColor, light ? ratio : ratio / 2)
    }

    function test_size() {
        const spin = createTemporaryObject(spinBoxComponent, testCase)
        const face = spin.up.indicator
        compare(face.parent, spin)
        compare(face.implicitWidth, Impl.Units.mediumControlHeight)
        compare(face.implicitHeight, Impl.Units.mediumControlHeight)
        compare(face.width, Impl.Units.mediumControlHeight)
        compare(face.height, 40)
        spin.height = 60
        compare(face.height, 60)
        const icon = iconOf(face)
        compare(icon.width, Tessaro.Units.iconSizes.sizeForLabels)
        compare(icon.height, Tessaro.Units.iconSizes.sizeForLabels)
        // Centred, on whole pixels.
        verify(Math.abs(icon.x + icon.width / 2 - face.width / 2) <= 0.5, "icon x " + icon.x)
        verify(Math.abs(icon.y + icon.height / 2 - face.height / 2) <= 0.5, "icon y " + icon.y)
        const separator = separatorOf(face)
        compare(separator.width, Impl.Units.smallBorder)
        compare(separator.y, Tessaro.Units.smallSpacing)
        compare(separator.height, 60 - 2 * Tessaro.Units.smallSpacing)
    }

    // side: where the face sits; corners: "left", "right" or "none".
    function test_faces_data() {
        return [
            { tag: "down", face: "down", mirror: false, side: "left", corners: "left", icon: "arrow-down" },
            { tag: "down, mirrored", face: "down", mirror: true, side: "right", corners: "right", icon: "arrow-down" },
            { tag: "up", face: "up", mirror: false, side: "right", corners: "right", icon: "arrow-up" },
            { tag: "up, mirrored", face: "up", mirror: true, side: "left", corners: "left", icon: "arrow-up" },
            { tag: "other alignment", face: "up", upAlignment: Qt.AlignHCenter, mirror: false, side: "right", corners: "none", icon: "arrow-up" },
            { tag: "other alignment, mirrored", face: "up", upAlignment: Qt.AlignHCenter, mirror: true, side: "right", corners: "none", icon: "arrow-up" },
        ]
    }

    function test_faces(data) {
        const props = { mirror: data.mirror }
        if (data.upAlignment !== undefined)
            props.upAlignment = data.upAlignment
        const spin = createTemporaryObject(spinBoxComponent, testCase, props)
        const face = data.face === "down" ? spin.down.indicator : spin.up.indicator
        const w = face.width
        compare(face.x, data.side === "left" ? 0 : 200 - w)
        const r = Impl.Units.smallRadius
        compare(face.leftRadius, data.corners === "left" ? r : 0)
        compare(face.rightRadius, data.corners === "right" ? r : 0)
        const bg = pressedOf(face)
        compare([bg.topLeftRadius, bg.bottomLeftRadius, bg.topRightRadius, bg.bottomRightRadius],
                [face.leftRadius, face.leftRadius, face.rightRadius, face.rightRadius])
        // The separator faces the text.
        const separator = separatorOf(face)
        compare(separator.x, data.side === "left" ? w - separator.width : 0)
        compare(String(iconOf(face).source), data.icon)
    }

    function test_pressedCorners_data() {
        return [
            { tag: "down", face: "down", mirror: false, rounded: "left" },
            { tag: "up", face: "up", mirror: false, rounded: "right" },
            { tag: "up, mirrored", face: "up", mirror: true, rounded: "left" },
        ]
    }

    function test_pressedCorners(data) {
        const spin = createTemporaryObject(spinBoxComponent, testCase, { mirror: data.mirror })
        const face = data.face === "down" ? spin.down.indicator : spin.up.indicator
        mousePress(face, face.width / 2, face.height / 2)
        waitForRendering(spin)
        const image = grabImage(spin)
        const x0 = face.x
        const x1 = face.x + face.width - 1
        const h = face.height - 1
        const left = data.rounded === "left"
        const pixels = [image.pixel(x0, 0), image.pixel(x0, h), image.pixel(x1, 0), image.pixel(x1, h)]
        for (let i = 0; i < 4; ++i) {
            const rounded = i < 2 ? left : !left
            if (rounded)
                verify(!cornerDrawn(pixels[i], pressedOf(face).border.color), "corner " + i + " rounded: " + pixels[i])
            else
                verify(cornerDrawn(pixels[i], pressedOf(face).border.color), "corner " + i + " square: " + pixels[i])
        }
        mouseRelease(face, face.width / 2, face.height / 2)
    }

    function test_separatorColour_data() {
        return [
            { tag: "rest", act: "", focus: false },
            { tag: "hovered", act: "hover", focus: true },
            { tag: "pressed", act: "press", focus: true },
        ]
    }

    function test_separatorColour(data) {
        const spin = createTemporaryObject(spinBoxComponent, testCase)
        const face = spin.up.indicator
        const other = spin.down.indicator
        const separator = separatorOf(face)
        if (data.act === "hover") {
            mouseMove(face, face.width / 2, face.height / 2)
            tryCompare(spin.up, "hovered", true)
        } else if (data.act === "press") {
            mousePress(face, face.width / 2, face.height / 2)
            verify(spin.up.pressed)
        }
        const theme = separator.Tessaro.Theme
        const expected = data.focus ? theme.focusColor : separatorColor(theme, 0.2)
        tryVerify(() => Qt.colorEqual(separator.color, expected), 1000, "separator " + separator.color)
        // The other button is not involved.
        tryVerify(() => Qt.colorEqual(separatorOf(other).color, separatorColor(theme, 0.2)), 1000)
        if (data.act === "press")
            mouseRelease(face, face.width / 2, face.height / 2)
    }

    function test_pressedFace() {
        const spin = createTemporaryObject(spinBoxComponent, testCase)
        const face = spin.up.indicator
        const bg = pressedOf(face)
        const theme = bg.Tessaro.Theme
        compare(theme.colorSet, Tessaro.Theme.Button)
        compare(theme.inherit, false)
        verify(Qt.colorEqual(bg.color, theme.alternateBackgroundColor))
        verify(Qt.colorEqual(bg.border.color, theme.focusColor))
        compare(bg.border.width, Impl.Units.smallBorder)
        compare(bg.width, face.width)
        compare(bg.height, face.height)

        // Present but fully transparent before the first press.
        compare(bg.visible, true)
        compare(bg.opacity, 0)
        compare(bg.state, "")

        // At full opacity at once on press.
        mousePress(face, face.width / 2, face.height / 2)
        compare(bg.state, "pressed")
        compare(bg.opacity, 1)
        compare(bg.visible, true)

        // Fades out on release (a fade too long to be skipped, however slow the machine),
        // shown until it ends.
        verify(SolvaneTest.setFrameworkDurations(50, 100000, 200, 400))
        mouseRelease(face, face.width / 2, face.height / 2)
        compare(bg.state, "")
        verify(bg.transitions[0].running)
        compare(bg.visible, true)
        tryVerify(() => bg.opacity < 1 && bg.opacity > 0, 5000, "fading")

        // A press during the fade shows it at once; the fade cut short never hides it.
        mousePress(face, face.width / 2, face.height / 2)
        compare(bg.opacity, 1)
        compare(bg.visible, true)
        compare(bg.transitions[0].running, false)
        verify(SolvaneTest.setFrameworkDurations(50, 100, 200, 400))
        wait(2 * Tessaro.Units.shortDuration)
        compare(bg.visible, true)
        compare(bg.opacity, 1)

        // Released with the short duration: faded, then hidden until the next press.
        mouseRelease(face, face.width / 2, face.height / 2)
        tryCompare(bg, "visible", false, 5000)
        compare(bg.opacity, 0)
        mousePress(face, face.width / 2, face.height / 2)
        compare(bg.visible, true)
        compare(bg.opacity, 1)
        mouseRelease(face, face.width / 2, face.height / 2)
        tryCompare(bg, "visible", false, 5000)
    }

    // With animations off the release hides it at once.
    function test_pressedFaceWithoutAnimations() {
        verify(SolvaneTest.setFrameworkDurations(0, 0, 1, 2))
        const spin = createTemporaryObject(spinBoxComponent, testCase)
        const face = spin.down.indicator
        const bg = pressedOf(face)
        mousePress(face, face.width / 2, face.height / 2)
        compare(bg.opacity, 1)
        mouseRelease(face, face.width / 2, face.height / 2)
        tryCompare(bg, "visible", false)
        compare(bg.opacity, 0)
    }

    // Pressed in a pop-up that closes before the release: the release comes without a
    // window, and the fade still runs out, leaving nothing ticking.
    function test_releasedAfterPopupClosed() {
        const popup = createTemporaryObject(popupComponent, testCase)
        popup.open()
        tryCompare(popup, "opened", true)
        const face = popup.spin.up.indicator
        const bg = pressedOf(face)
        mousePress(face, face.width / 2, face.height / 2)
        compare(bg.opacity, 1)
        popup.close()
        tryCompare(popup, "visible", false)
        compare(face.Window.window, null)
        mouseRelease(testCase, 1, 1)
        compare(popup.spin.up.pressed, false)
        compare(bg.state, "")
        tryCompare(bg.transitions[0], "running", false, 5000)
        compare(bg.opacity, 0)
        tryVerify(() => SolvaneTest.runningAnimations(popup) === 0, 5000)
    }
}
