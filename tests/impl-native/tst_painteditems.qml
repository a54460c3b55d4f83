import QtQuick
import QtTest
import org.quarn.solvane.impl

// The painted items as the scene graph shows them, read back from the window.
TestCase {
    id: testCase
    name: "PaintedItems"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: symbolComponent
        PaintedSymbol {
            width: 20
            height: 20
            color: "#0000ff"
        }
    }

    Component {
        id: dialComponent
        SolvaneDial {
            width: 100
            height: 100
            backgroundBorderColor: "#ff0000"
            backgroundColor: "#00ff00"
            fillBorderColor: "#0000ff"
            fillColor: "#ffff00"
            grooveThickness: 6
        }
    }

    function isWhite(color) {
        return Qt.colorEqual(color, "white")
    }

    function blank(image) {
        for (let x = 0; x < image.width; ++x) {
            for (let y = 0; y < image.height; ++y) {
                if (!isWhite(image.pixel(x, y)))
                    return false
            }
        }
        return true
    }

    function test_symbolDefaults() {
        const symbol = createTemporaryObject(symbolComponent, testCase)
        compare(symbol.symbolType, PaintedSymbol.None)
        compare(symbol.penWidth, 1.001)
        waitForRendering(symbol)
        verify(blank(grabImage(symbol)))
    }

    function test_symbolEnum() {
        compare(PaintedSymbol.Checkmark, 0)
        compare(PaintedSymbol.LeftArrow, 1)
        compare(PaintedSymbol.RightArrow, 2)
        compare(PaintedSymbol.UpArrow, 3)
        compare(PaintedSymbol.DownArrow, 4)
        compare(PaintedSymbol.NSymbolTypes, 5)
        compare(PaintedSymbol.None, 65535)
    }

    // A pixel the stroke covers, and one where the mirrored symbol would be.
    function test_symbols_data() {
        return [
            { tag: "check mark", symbol: PaintedSymbol.Checkmark, penWidth: 2, inked: [7, 15], clear: [7, 3] },
            { tag: "left", symbol: PaintedSymbol.LeftArrow, penWidth: 1.001, inked: [5, 9], clear: [15, 9] },
            { tag: "right", symbol: PaintedSymbol.RightArrow, penWidth: 1.001, inked: [14, 9], clear: [4, 9] },
            { tag: "up", symbol: PaintedSymbol.UpArrow, penWidth: 1.001, inked: [9, 5], clear: [9, 15] },
            { tag: "down", symbol: PaintedSymbol.DownArrow, penWidth: 1.001, inked: [9, 15], clear: [9, 5] },
        ]
    }

    function test_symbols(data) {
        const symbol = createTemporaryObject(symbolComponent, testCase, { symbolType: data.symbol })
        compare(symbol.penWidth, data.penWidth)
        waitForRendering(symbol)
        const image = grabImage(symbol)
        const inked = image.pixel(data.inked[0], data.inked[1])
        verify(inked.b > 0.9 && inked.r < 0.5, "inked pixel " + inked)
        verify(isWhite(image.pixel(data.clear[0], data.clear[1])), "clear pixel " + image.pixel(data.clear[0], data.clear[1]))
    }

    function test_symbolOutOfRange() {
        const symbol = createTemporaryObject(symbolComponent, testCase, { symbolType: PaintedSymbol.Checkmark })
        symbol.symbolType = 9
        compare(symbol.symbolType, 9)
        compare(symbol.penWidth, 2)
        waitForRendering(symbol)
        verify(blank(grabImage(symbol)))
    }

    function test_symbolRepaintsOnColour() {
        const symbol = createTemporaryObject(symbolComponent, testCase, { symbolType: PaintedSymbol.RightArrow })
        waitForRendering(symbol)
        symbol.color = "#ff0000"
        waitForRendering(symbol)
        const pixel = grabImage(symbol).pixel(14, 9)
        verify(pixel.r > 0.9 && pixel.b < 0.5, "" + pixel)
    }

    function test_dial_data() {
        // Around (50, 50): the ring between radius 44 and 50, its inner stroke between 45 and 49.
        return [
            { tag: "start", angle: -140, left: "#00ff00", right: "#00ff00" },
            { tag: "half", angle: 0, left: "#ffff00", right: "#00ff00" },
            { tag: "whole", angle: 140, left: "#ffff00", right: "#ffff00" },
        ]
    }

    function test_dial(data) {
        const dial = createTemporaryObject(dialComponent, testCase, { angle: data.angle })
        waitForRendering(dial)
        const image = grabImage(dial)
        verify(Qt.colorEqual(image.pixel(3, 50), data.left), "left " + image.pixel(3, 50))
        verify(Qt.colorEqual(image.pixel(96, 50), data.right), "right " + image.pixel(96, 50))
        verify(isWhite(image.pixel(50, 50)), "centre")
        verify(isWhite(image.pixel(50, 97)), "open at the bottom")
    }

    function test_dialNothingPainted_data() {
        return [
            { tag: "groove 0", properties: { grooveThickness: 0 } },
            { tag: "groove negative", properties: { grooveThickness: -3 } },
        ]
    }

    function test_dialNothingPainted(data) {
        const dial = createTemporaryObject(dialComponent, testCase, data.properties)
        waitForRendering(dial)
        verify(blank(grabImage(dial)))
    }

    function test_dialSignals() {
        const dial = createTemporaryObject(dialComponent, testCase)
        compare(dial.angle, -140)
        compare(dial.notchesVisible, false)
        let changes = 0
        dial.notchesVisibleChanged.connect(() => changes++)
        dial.angleChanged.connect(() => changes++)
        dial.notchesVisible = true
        dial.notchesVisible = true
        dial.angle = 10
        dial.angle = 10
        compare(changes, 2)
    }
}
