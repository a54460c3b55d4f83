import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest
import org.quarn.tessaro as Tessaro

// The desktop on this machine: Qt's application palette comes from the colour scheme in the
// configuration (started here from the dark scheme's file), and follows it when the file
// changes, as do the themes of every control, without a restart.
TestCase {
    id: testCase
    name: "DesktopPalette"
    width: 400
    height: 200
    visible: true
    when: windowShown

    DelayButton {
        id: delayButton
        x: 10
        y: 10
        text: "Hold to delete"
    }
    Button {
        id: button
        x: 10
        y: 70
        text: "Apply"
    }
    Label {
        id: label
        x: 10
        y: 130
        text: "Label"
    }
    SystemPalette {
        id: applicationPalette
    }

    // WCAG contrast ratio of two colours.
    function contrast(a: color, b: color): real {
        function luminance(c) {
            const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
        }
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The face colour left of the label, and the strongest contrast of the label's pixels to it.
    function faceAndText(control) {
        const image = grabImage(control)
        const face = image.pixel(4, Math.floor(control.height / 2))
        const content = control.contentItem
        let best = 1
        for (let y = Math.floor(content.y); y < content.y + content.height && y < image.height; ++y) {
            for (let x = Math.floor(content.x); x < content.x + content.width && x < image.width; ++x)
                best = Math.max(best, contrast(face, image.pixel(x, y)))
        }
        return { face: face, contrast: best }
    }

    function test_1_darkSchemeFromTheConfiguration() {
        verify(Qt.colorEqual(applicationPalette.button, "#353a3f"), applicationPalette.button)
        verify(Qt.colorEqual(applicationPalette.buttonText, "#e8eaed"), applicationPalette.buttonText)
        verify(Qt.colorEqual(applicationPalette.window, "#2a2d31"), applicationPalette.window)
        // The delay button draws its face with Qt's palette: dark, under light text.
        const delay = faceAndText(delayButton)
        verify(Qt.colorEqual(delay.face, "#353a3f"), delay.face)
        verify(delay.contrast >= 7, "text contrast " + delay.contrast)
        const push = faceAndText(button)
        verify(Qt.colorEqual(push.face, "#353a3f"), push.face)
        verify(push.contrast >= 7, "text contrast " + push.contrast)
        verify(Qt.colorEqual(label.color, label.Tessaro.Theme.textColor), label.color)
    }

    function test_2_schemeRewrittenWhileRunning() {
        verify(SolvaneTest.writeConfigFile("quarnglobals",
            "[Colors:Button]\nBackgroundNormal=#f0e4c8\nForegroundNormal=#2a1a05\n"
            + "[Colors:Window]\nBackgroundNormal=#faf6ee\nForegroundNormal=#301c08\n"))
        tryVerify(() => Qt.colorEqual(applicationPalette.button, "#f0e4c8"), 5000, "the application palette follows")
        verify(Qt.colorEqual(applicationPalette.windowText, "#301c08"), applicationPalette.windowText)
        // Every theme recolours: Qt's palette and the framework's themes alike.
        tryVerify(() => Qt.colorEqual(button.Tessaro.Theme.backgroundColor, "#f0e4c8"))
        tryVerify(() => Qt.colorEqual(label.Tessaro.Theme.textColor, "#301c08"))
        tryVerify(() => Qt.colorEqual(delayButton.palette.button, "#f0e4c8"))
        for (const control of [delayButton, button]) {
            const result = faceAndText(control)
            tryVerify(() => Qt.colorEqual(faceAndText(control).face, "#f0e4c8"), 2000, "face " + result.face)
            verify(faceAndText(control).contrast >= 7, "text contrast " + faceAndText(control).contrast)
        }

        // Back to the dark scheme.
        verify(SolvaneTest.removeConfigFile("quarnglobals"))
        verify(SolvaneTest.writeConfigFile("quarnglobals", "[Colors:Button]\nBackgroundNormal=#353a3f\nForegroundNormal=#e8eaed\n"))
        tryVerify(() => Qt.colorEqual(faceAndText(delayButton).face, "#353a3f"), 5000)
        verify(faceAndText(delayButton).contrast >= 7)
    }
}
