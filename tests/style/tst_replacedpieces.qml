import QtQuick
import QtQuick.Controls
import QtTest
import SolvaneTest

// An application's own piece in a control's slot replaces the style's without the style's
// piece ever being built: nothing of it is left among what the control holds.
TestCase {
    id: testCase
    name: "ReplacedPieces"
    width: 300
    height: 300
    visible: true
    when: windowShown

    function test_replaced_data() {
        return [
            { tag: "TabBar background", type: "TabBar", slot: "background" },
            { tag: "ToolBar background", type: "ToolBar", slot: "background" },
            { tag: "TabButton background", type: "TabButton", slot: "background" },
            { tag: "ScrollBar background", type: "ScrollBar", slot: "background" },
            { tag: "DelayButton background", type: "DelayButton", slot: "background" },
            { tag: "BusyIndicator contentItem", type: "BusyIndicator", slot: "contentItem" },
            { tag: "ProgressBar contentItem", type: "ProgressBar", slot: "contentItem" },
            // The tumbler takes only a list or path view.
            { tag: "Tumbler contentItem", type: "Tumbler", slot: "contentItem", piece: "ListView" },
            { tag: "Dial handle", type: "Dial", slot: "handle" },
        ]
    }
    function test_replaced(data) {
        const source = "import QtQuick; import QtQuick.Controls; "
        const styled = createTemporaryQmlObject(source + data.type + " {}", testCase)
        const stylePiece = styled[data.slot]
        verify(stylePiece, "the style has a piece of its own")
        const replaced = createTemporaryQmlObject(source + data.type + " { " + data.slot + ": "
                                                  + (data.piece ?? "Item") + " { objectName: 'own' } }", testCase)
        compare(replaced[data.slot].objectName, "own")
        // Everything the style's control holds, but its piece, and the application's item
        // in its place.
        verify(SolvaneTest.objectCount(replaced)
               <= SolvaneTest.objectCount(styled) - SolvaneTest.objectCount(stylePiece)
                  + SolvaneTest.objectCount(replaced[data.slot]),
               "the style's piece was never built")
    }

    // A dial without background has no handle geometry, and a dial of no size draws nothing;
    // neither prints an error.
    function test_dialWithoutBackground() {
        const dial = createTemporaryQmlObject("import QtQuick.Controls; Dial { background: null }", testCase)
        compare(dial.background, null)
        compare(dial.handle.width, 0)
        compare(dial.handle.x, 0)
        dial.value = 0.5
        waitForRendering(dial)
    }
    function test_dialOfNoSize() {
        const dial = createTemporaryQmlObject("import QtQuick.Controls; Dial { width: 0; height: 0 }", testCase)
        waitForRendering(testCase)
        dial.width = 100
        dial.height = 100
        tryCompare(dial.handle, "width", 100 - 4 * dial.background.grooveThickness + 2)
        waitForRendering(testCase)
    }
}
