import QtQuick
import QtQuick.Controls
import QtTest
import org.quarn.tessaro as Tessaro

// Controls that show a mnemonic label: whatever the text and state, the label shows exactly
// the characters of the text ("&&" as one "&"), with at most the mnemonic letter underlined.
// Checked by pixels: each control against a twin whose label shows the same characters as
// plain text.
//
// No control sits at the window's top edge: there Qt 6.4's software renderer shows a second
// underline in a label (it paints an underlined glyph run's own underline again, shifted once
// more by the run's position in the window, and over the whole run when the underlined letter
// leads it). A label two pixels or more below the edge leaves that copy outside, clipped.
TestCase {
    id: testCase
    name: "MnemonicLabels"
    width: 800
    height: 200
    visible: true
    when: windowShown

    Component { id: buttonComponent; Button {} }
    Component { id: toolButtonComponent; ToolButton {} }
    Component { id: roundButtonComponent; RoundButton {} }
    Component { id: delayButtonComponent; DelayButton {} }
    Component { id: checkBoxComponent; CheckBox {} }
    Component { id: radioButtonComponent; RadioButton {} }
    Component { id: switchComponent; Switch {} }
    Component {
        id: letterHolder
        Item { Tessaro.MnemonicData.label: "" }
    }

    readonly property var components: ({
        Button: buttonComponent, ToolButton: toolButtonComponent, RoundButton: roundButtonComponent,
        DelayButton: delayButtonComponent, CheckBox: checkBoxComponent,
        RadioButton: radioButtonComponent, Switch: switchComponent
    })
    readonly property string longText: "Export the selected records & their attachments to <archive> \"now\""
    readonly property var texts: [
        "Save & Quit", "Q&&A", "&", "&&", "Say \"hi\"", "1 > 0", "x < y", "<b>Bold</b>",
        "<img src=\"file:///nonexistent.png\" width=\"40\" height=\"10\">Image", "A\u0000B after NUL",
        "Two  spaces", " padded ", "Tab\there", "&Open", "Fish && &Chips", "&amp; &lt;", longText
    ]

    function test_labelShowsItsCharacters_data() {
        const rows = []
        for (const type in components) {
            for (const text of texts) {
                for (const state of ["enabled", "disabled", "letters used up"])
                    rows.push({ tag: type + " " + JSON.stringify(text) + " " + state, type: type, text: text, state: state })
            }
        }
        return rows
    }

    // The characters a mnemonic label shows: "&&" is one "&", "&x" is x (marked).
    function shownText(text: string): string {
        return text.replace(/&([\s\S]?)/g, (match, next) => {
            if (next === "&")
                return "&"
            return /[A-Za-z0-9]/.test(next) ? next : match
        })
    }

    // Styled text that names every character by its code: the characters, whatever they are.
    function references(text: string): string {
        let result = ""
        for (let i = 0; i < text.length; ++i)
            result += "&#" + text.charCodeAt(i) + ";"
        return result
    }

    function labelOf(control) {
        const children = control.contentItem.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].textFormat !== undefined)
                return children[i]
        }
        return null
    }

    // Gives the twin's label `text` in `format`, laid out as the control's label is.
    function showInTwin(twin, twinLabel, control, format, text) {
        twinLabel.textFormat = format
        twinLabel.text = text
        // The layout places its label when its own text or size changes: change the size.
        twin.width = control.width + 1
        twin.width = control.width
        waitForRendering(twin)
    }

    function test_labelShowsItsCharacters(data) {
        const shown = shownText(data.text)
        if (data.state === "letters used up") {
            // Labels asking for every letter the control could choose.
            const letters = new Set(shown.toLowerCase().split("").filter(c => /[a-z0-9]/.test(c)))
            for (const letter of letters) {
                const holder = createTemporaryObject(letterHolder, testCase)
                holder.Tessaro.MnemonicData.label = "&" + letter
            }
        }
        const isLong = data.text === longText
        const properties = { x: 0, y: 20, text: data.text, enabled: data.state !== "disabled" }
        if (isLong)
            properties.width = 220
        const control = createTemporaryObject(components[data.type], testCase, properties)
        properties.y = 110
        const twin = createTemporaryObject(components[data.type], testCase, properties)
        verify(control && twin)

        const label = labelOf(control)
        const twinLabel = labelOf(twin)
        verify(label && twinLabel)
        compare(label.text, control.Tessaro.MnemonicData.richTextLabel)
        compare(label.textFormat, Text.AutoText)
        const letter = control.Tessaro.MnemonicData.sequence.replace("Alt+", "").toLowerCase()
        // A letter asked for with "&" stays the label's even where other labels hold it.
        const asked = data.text.replace(/&&/g, "").match(/&([A-Za-z0-9])/)
        if (data.state === "disabled")
            compare(letter, "")
        else if (data.state === "letters used up")
            compare(letter, asked ? asked[1].toLowerCase() : "")

        if (letter === "") {
            // Unmarked: the same pixels as the characters given as plain text.
            showInTwin(twin, twinLabel, control, Text.PlainText, shown)
            compare(label.implicitWidth, twinLabel.implicitWidth)
            compare(label.implicitHeight, twinLabel.implicitHeight)
            if (isLong)
                verify(label.truncated)
            verify(grabImage(control).equals(grabImage(twin)), "the label differs from its plain-text twin")
            return
        }

        // Marked: the same characters as the text with that one letter underlined, the
        // underline rows included, so no other letter is. (The underline breaks the kerning
        // at the letter, so plain text is no reference here.)
        const image = grabImage(control)
        const origin = label.mapToItem(control, 0, 0)
        function sameLabel(other) {
            for (let y = Math.max(0, Math.floor(origin.y) - 1); y < Math.min(image.height, origin.y + label.height + 1); ++y) {
                for (let x = Math.max(0, Math.floor(origin.x) - 2); x < Math.min(image.width, origin.x + label.width + 2); ++x) {
                    // Edge pixels may differ faintly where the runs split differently.
                    const a = image.pixel(x, y), b = other.pixel(x, y)
                    if (Math.abs(a.r - b.r) > 0.3 || Math.abs(a.g - b.g) > 0.3 || Math.abs(a.b - b.b) > 0.3)
                        return false
                }
            }
            return true
        }
        const tried = []
        for (let i = 0; i < shown.length; ++i) {
            if (shown[i].toLowerCase() !== letter)
                continue
            showInTwin(twin, twinLabel, control, Text.StyledText, references(shown.substring(0, i)) + "<u>"
                       + references(shown[i]) + "</u>" + references(shown.substring(i + 1)))
            if (label.implicitWidth === twinLabel.implicitWidth && sameLabel(grabImage(twin)))
                return
            tried.push(i)
        }
        fail("no rendering of \"" + shown + "\" with one letter \"" + letter + "\" underlined matches (tried " + tried + ")")
    }
}
