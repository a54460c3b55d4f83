import QtQuick
import QtQuick.Window
import QtTest
import org.quarn.tessaro as Tessaro

TestCase {
    id: testCase
    name: "MnemonicData"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: labelled
        Item {
            id: labelledItem
            property string text
            property alias triggered: shortcut.count
            Tessaro.MnemonicData.label: text
            Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
            Shortcut {
                id: shortcut
                property int count: 0
                sequence: labelledItem.Tessaro.MnemonicData.sequence
                onActivated: ++count
            }
        }
    }

    Component {
        id: groupComponent
        Item {}
    }

    Component {
        id: windowComponent
        Window {
            width: 100
            height: 100
        }
    }

    function make(text, extra) {
        const properties = Object.assign({text: text}, extra || {})
        return createTemporaryObject(labelled, testCase, properties)
    }

    function test_lettersAreUniquePerWindow() {
        const file = make("File")
        const find = make("Find")
        const fit = make("Fit")
        compare(file.Tessaro.MnemonicData.sequence, "Alt+F")
        compare(file.Tessaro.MnemonicData.richTextLabel, "<u>F</u>ile")
        compare(find.Tessaro.MnemonicData.sequence, "Alt+I")
        compare(find.Tessaro.MnemonicData.richTextLabel, "F<u>i</u>nd")
        compare(fit.Tessaro.MnemonicData.sequence, "Alt+T")
        compare(fit.Tessaro.MnemonicData.richTextLabel, "Fi<u>t</u>")
    }

    function test_wordStartsComeFirst() {
        const item = make("Save as")
        compare(item.Tessaro.MnemonicData.sequence, "Alt+S")
        const second = make("Save all")
        compare(second.Tessaro.MnemonicData.sequence, "Alt+A")
        compare(second.Tessaro.MnemonicData.richTextLabel, "Save <u>a</u>ll")
    }

    function test_anotherWindowHasItsOwnLetters() {
        const here = make("Open")
        const window = createTemporaryObject(windowComponent, testCase)
        const there = createTemporaryObject(labelled, window.contentItem, {text: "Open"})
        compare(here.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(there.Tessaro.MnemonicData.sequence, "Alt+O")
    }

    function test_explicitLetter_data() {
        return [
            {tag: "first", label: "&Open", sequence: "Alt+O", rich: "<u>O</u>pen"},
            {tag: "inside", label: "Save &As", sequence: "Alt+A", rich: "Save <u>A</u>s"},
            {tag: "digit", label: "Level &2", sequence: "Alt+2", rich: "Level <u>2</u>"},
            {tag: "double ampersand", label: "Fish && Chips", sequence: "Alt+F", rich: "<u>F</u>ish &amp; Chips"},
            {tag: "double then explicit", label: "A && &B", sequence: "Alt+B", rich: "A &amp; <u>B</u>"},
            {tag: "trailing ampersand", label: "Rock &", sequence: "Alt+R", rich: "<u>R</u>ock &amp;"},
            {tag: "ampersand before space", label: "Q & A", sequence: "Alt+Q", rich: "<u>Q</u> &amp; A"},
        ]
    }

    function test_explicitLetter(data) {
        const item = make(data.label)
        compare(item.Tessaro.MnemonicData.sequence, data.sequence)
        compare(item.Tessaro.MnemonicData.richTextLabel, data.rich)
    }

    // A label that asks for a letter shows that letter, and its key is Alt+that letter, even
    // where another label asks for the same one (an entry of the menu's bar, "&Edit");
    // letters the manager chooses stay clear of it.
    function test_explicitLetterIsAlwaysTheOneMarked_data() {
        return [
            {tag: "Eject", label: "&Eject", rich: "<u>E</u>ject"},
            {tag: "Export", label: "&Export", rich: "<u>E</u>xport"},
            {tag: "inside", label: "R&edo", rich: "R<u>e</u>do"},
        ]
    }
    function test_explicitLetterIsAlwaysTheOneMarked(data) {
        const edit = make("&Edit")
        edit.Tessaro.MnemonicData.controlType = Tessaro.MnemonicData.MenuItem
        const item = make(data.label)
        item.Tessaro.MnemonicData.controlType = Tessaro.MnemonicData.MenuItem
        for (const holder of [edit, item])
            compare(holder.Tessaro.MnemonicData.sequence, "Alt+E")
        compare(edit.Tessaro.MnemonicData.richTextLabel, "<u>E</u>dit")
        compare(item.Tessaro.MnemonicData.richTextLabel, data.rich)
        // Chosen letters keep away from it, whatever their kind.
        const chosen = make("Eel")
        chosen.Tessaro.MnemonicData.controlType = Tessaro.MnemonicData.MenuItem
        compare(chosen.Tessaro.MnemonicData.richTextLabel, "Ee<u>l</u>")
        // The letter goes to a chosen one only once no label asks for it.
        edit.Tessaro.MnemonicData.enabled = false
        wait(0)
        compare(chosen.Tessaro.MnemonicData.sequence, "Alt+L")
        item.Tessaro.MnemonicData.enabled = false
        tryCompare(chosen.Tessaro.MnemonicData, "richTextLabel", "<u>E</u>el")
        item.Tessaro.MnemonicData.enabled = true
        compare(item.Tessaro.MnemonicData.richTextLabel, data.rich)
        compare(chosen.Tessaro.MnemonicData.richTextLabel, "Ee<u>l</u>")
    }

    // A control that lost its first letter to a label asking for it, or to a stronger kind,
    // gets it back once that holder is disabled or hidden (a closed menu's items), and the
    // letter it held meanwhile goes back to whoever wanted that one.
    function test_lostLetterComesBack_data() {
        return [
            {tag: "asked for", holder: "&Mark all as read", type: Tessaro.MnemonicData.ActionElement, held: "<u>M</u>ark all as read"},
            {tag: "stronger kind", holder: "Mail", type: Tessaro.MnemonicData.MenuItem, held: "<u>M</u>ail"},
        ]
    }
    function test_lostLetterComesBack(data) {
        const more = make("More")
        const mode = make("Mode")
        compare(more.Tessaro.MnemonicData.richTextLabel, "<u>M</u>ore")
        compare(mode.Tessaro.MnemonicData.richTextLabel, "M<u>o</u>de")
        const holder = make(data.holder)
        holder.Tessaro.MnemonicData.controlType = data.type
        for (let round = 0; round < 2; ++round) {
            holder.Tessaro.MnemonicData.enabled = true
            compare(holder.Tessaro.MnemonicData.richTextLabel, data.held)
            compare(more.Tessaro.MnemonicData.richTextLabel, "Mo<u>r</u>e")
            compare(more.Tessaro.MnemonicData.sequence, "Alt+R")
            compare(mode.Tessaro.MnemonicData.richTextLabel, "M<u>o</u>de")
            holder.Tessaro.MnemonicData.enabled = false
            tryCompare(more.Tessaro.MnemonicData, "richTextLabel", "<u>M</u>ore")
            compare(more.Tessaro.MnemonicData.sequence, "Alt+M")
            compare(mode.Tessaro.MnemonicData.richTextLabel, "M<u>o</u>de")
        }
        keyClick(Qt.Key_M, Qt.AltModifier)
        compare(more.triggered, 1)
        keyClick(Qt.Key_R, Qt.AltModifier)
        compare(more.triggered, 1)
    }

    // Freed letters pass on: a control that moves to the letter it wanted gives up the one
    // it held, to a control that wanted that.
    function test_freedLettersPassOn() {
        const first = make("Go")
        const second = make("Go")
        const third = make("Go")
        compare(second.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(third.Tessaro.MnemonicData.sequence, "")
        first.Tessaro.MnemonicData.enabled = false
        tryCompare(second.Tessaro.MnemonicData, "sequence", "Alt+G")
        compare(third.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(third.Tessaro.MnemonicData.richTextLabel, "G<u>o</u>")
    }

    function test_explicitLetterWinsOverAnAutomaticOne() {
        const auto = make("Open")
        compare(auto.Tessaro.MnemonicData.sequence, "Alt+O")
        const explicit = make("C&opy")
        compare(explicit.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(auto.Tessaro.MnemonicData.sequence, "Alt+P")
    }

    function test_labelIsTextNotMarkup_data() {
        return [
            {tag: "bold", label: "<b>Bold</b>", rich: "&lt;<u>b</u>&gt;Bold&lt;/b&gt;"},
            {tag: "image", label: "<img src=x>", rich: "&lt;<u>i</u>mg src=x&gt;"},
            {tag: "entity", label: "&&amp;", rich: "&amp;<u>a</u>mp;"},
            {tag: "ampersand asks for the letter after it", label: "&amp;", rich: "<u>a</u>mp;"},
            {tag: "quote", label: "\"Quoted\"", rich: "&quot;<u>Q</u>uoted&quot;"},
        ]
    }

    function test_labelIsTextNotMarkup(data) {
        const item = make(data.label)
        compare(item.Tessaro.MnemonicData.richTextLabel, data.rich)
    }

    Component {
        id: textComponent
        Text {
            font.family: "DejaVu Sans"
            font.pixelSize: 14
        }
    }

    // Without a marked letter the label still shows exactly its characters in Qt's automatic
    // text format (what the controls' labels use): as plain text would, pixel for pixel.
    function test_unmarkedLabelShowsItsCharacters_data() {
        return [
            {tag: "ampersand", label: "Save && Quit", shown: "Save & Quit"},
            {tag: "lone ampersands", label: "& &&", shown: "& &"},
            {tag: "quotes", label: "Say \"hi\"", shown: "Say \"hi\""},
            {tag: "greater", label: "1 > 0", shown: "1 > 0"},
            {tag: "tag", label: "<b>Bold</b>", shown: "<b>Bold</b>"},
            {tag: "entity", label: "&&lt;b&&gt;", shown: "&lt;b&gt;"},
            {tag: "NUL", label: "A\u0000B", shown: "A\u0000B"},
            {tag: "space runs and ends", label: " A  B ", shown: " A  B "},
            {tag: "tab", label: "A\tB", shown: "A\tB"},
            {tag: "line break", label: "A\nB", shown: "A\nB"},
            {tag: "plain", label: "Print", shown: "Print"},
        ]
    }

    function test_unmarkedLabelShowsItsCharacters(data) {
        const item = make(data.label)
        item.Tessaro.MnemonicData.enabled = false
        const rich = item.Tessaro.MnemonicData.richTextLabel
        const label = createTemporaryObject(textComponent, testCase, {text: rich})
        const plain = createTemporaryObject(textComponent, testCase, {text: data.shown, textFormat: Text.PlainText, y: 100})
        compare(label.implicitWidth, plain.implicitWidth)
        compare(label.lineCount, plain.lineCount)
        waitForRendering(plain)
        verify(grabImage(label).equals(grabImage(plain)), rich)
        // Nothing to escape: the label is the text itself.
        if (data.label === data.shown && !/[<>&"\u0000\s]/.test(data.label))
            compare(rich, data.label)
    }

    function test_disabledGivesUpItsLetter() {
        const first = make("Print")
        const second = make("Print")
        compare(first.Tessaro.MnemonicData.sequence, "Alt+P")
        compare(second.Tessaro.MnemonicData.sequence, "Alt+R")
        first.Tessaro.MnemonicData.enabled = false
        compare(first.Tessaro.MnemonicData.sequence, "")
        compare(first.Tessaro.MnemonicData.richTextLabel, "Print")
        first.Tessaro.MnemonicData.enabled = true
        compare(first.Tessaro.MnemonicData.sequence, "Alt+P")
    }

    function test_freedLettersGoToThoseWithout() {
        const first = make("Go")
        const second = make("Go")
        const third = make("Gi")
        compare(first.Tessaro.MnemonicData.sequence, "Alt+G")
        compare(second.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(third.Tessaro.MnemonicData.sequence, "Alt+I")
        const fourth = make("Go")
        compare(fourth.Tessaro.MnemonicData.sequence, "")
        compare(fourth.Tessaro.MnemonicData.richTextLabel, "Go")

        first.destroy()
        // The one that wanted it most (its first choice, and made first) takes it.
        tryCompare(second.Tessaro.MnemonicData, "sequence", "Alt+G")
        compare(fourth.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(third.Tessaro.MnemonicData.sequence, "Alt+I")

        second.text = "Stop"
        compare(second.Tessaro.MnemonicData.sequence, "Alt+S")
        compare(third.Tessaro.MnemonicData.sequence, "Alt+G")
        compare(fourth.Tessaro.MnemonicData.sequence, "Alt+O")
    }

    // Items that hide one after another, as a closing pop-up's do, pass no letters among
    // themselves on the way: each would be marked on a label nobody sees and taken back at
    // the next showing, so every opening and closing would relabel them.
    function test_hidingTogetherPassesNoLetters_data() {
        return [
            {tag: "chosen", labels: ["Go", "Go", "Go"], shown: ["<u>G</u>o", "G<u>o</u>", "Go"],
             afterFirstHides: ["<u>G</u>o", "G<u>o</u>"]},
            {tag: "asked for", labels: ["&Go", "&Go", "&Go"], shown: ["<u>G</u>o", "<u>G</u>o", "<u>G</u>o"],
             afterFirstHides: ["<u>G</u>o", "<u>G</u>o"]},
        ]
    }
    function test_hidingTogetherPassesNoLetters(data) {
        const group = createTemporaryObject(groupComponent, testCase)
        const items = data.labels.map(text => {
            const item = labelled.createObject(group, {text: text})
            item.Tessaro.MnemonicData.enabled = Qt.binding(() => item.visible)
            return item
        })
        const labels = () => items.map(item => item.Tessaro.MnemonicData.richTextLabel)
        const shown = labels()
        compare(shown, data.shown)
        let changes = 0
        for (const item of items)
            item.Tessaro.MnemonicData.richTextLabelChanged.connect(() => ++changes)
        for (let round = 0; round < 2; ++round) {
            group.visible = false
            compare(items.map(item => item.Tessaro.MnemonicData.sequence), ["", "", ""])
            wait(0)
            group.visible = true
            compare(labels(), shown)
        }
        compare(changes, 0)
        // A letter given up for good still goes to the items that want it.
        items[0].visible = false
        tryVerify(() => labels().slice(1).join() === data.afterFirstHides.join(), 5000, labels().join())
    }

    function test_labelChangeReleasesTheOldLetter() {
        const item = make("Undo")
        compare(item.Tessaro.MnemonicData.sequence, "Alt+U")
        item.text = "Redo"
        compare(item.Tessaro.MnemonicData.sequence, "Alt+R")
        const other = make("Undo")
        compare(other.Tessaro.MnemonicData.sequence, "Alt+U")
        item.text = ""
        compare(item.Tessaro.MnemonicData.sequence, "")
        compare(item.Tessaro.MnemonicData.richTextLabel, "")
    }

    function test_strongerKindsTakeLetters() {
        const action = make("Open")
        compare(action.Tessaro.MnemonicData.sequence, "Alt+O")
        const dialogButton = make("OK")
        compare(dialogButton.Tessaro.MnemonicData.sequence, "Alt+K")
        // Becoming a dialog button, it chooses again and takes its first choice.
        dialogButton.Tessaro.MnemonicData.controlType = Tessaro.MnemonicData.DialogButton
        compare(dialogButton.Tessaro.MnemonicData.sequence, "Alt+O")
        compare(action.Tessaro.MnemonicData.sequence, "Alt+P")
        compare(action.Tessaro.MnemonicData.richTextLabel, "O<u>p</u>en")
        // A weaker kind never takes a letter from a stronger one.
        const secondary = make("Ok")
        secondary.Tessaro.MnemonicData.controlType = Tessaro.MnemonicData.SecondaryControl
        compare(secondary.Tessaro.MnemonicData.sequence, "Alt+K")
        const another = make("Ok")
        compare(another.Tessaro.MnemonicData.sequence, "Alt+K")
        compare(secondary.Tessaro.MnemonicData.sequence, "")
    }

    function test_shortcutAcceptsTheSequence() {
        const item = make("Zoom")
        compare(item.Tessaro.MnemonicData.sequence, "Alt+Z")
        keyClick(Qt.Key_Z, Qt.AltModifier)
        compare(item.triggered, 1)
        item.Tessaro.MnemonicData.enabled = false
        keyClick(Qt.Key_Z, Qt.AltModifier)
        compare(item.triggered, 1)
    }

    function test_itemOutsideAWindowHasNoLetter() {
        const item = createTemporaryObject(labelled, null, {text: "Loose"})
        compare(item.Tessaro.MnemonicData.sequence, "")
        compare(item.Tessaro.MnemonicData.richTextLabel, "Loose")
        item.parent = testCase
        compare(item.Tessaro.MnemonicData.sequence, "Alt+L")
        item.parent = null
        compare(item.Tessaro.MnemonicData.sequence, "")
    }

    function test_windowGoingAwayTakesTheLetters() {
        // Letters belong to a window: when it goes, its members hold none, and in a new
        // window they choose again, as do the members of a window that stays.
        const window = windowComponent.createObject(null)
        const one = createTemporaryObject(labelled, null, {text: "Cut"})
        const two = createTemporaryObject(labelled, null, {text: "Cut"})
        one.parent = window.contentItem
        two.parent = window.contentItem
        const here = make("Cut")
        compare(one.Tessaro.MnemonicData.sequence, "Alt+C")
        compare(two.Tessaro.MnemonicData.sequence, "Alt+U")
        compare(here.Tessaro.MnemonicData.sequence, "Alt+C")
        window.destroy()
        tryCompare(one.Tessaro.MnemonicData, "sequence", "")
        compare(two.Tessaro.MnemonicData.sequence, "")
        compare(two.Tessaro.MnemonicData.richTextLabel, "Cut")
        two.parent = testCase
        compare(two.Tessaro.MnemonicData.sequence, "Alt+U")
        one.parent = testCase
        compare(one.Tessaro.MnemonicData.sequence, "Alt+T")
        compare(here.Tessaro.MnemonicData.sequence, "Alt+C")
    }
}
