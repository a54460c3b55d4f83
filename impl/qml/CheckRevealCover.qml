import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The cover that a CheckIndicator lays over its mark to reveal it: in the box's colour, with
// its right edge on the mark's square, it shrinks from the square's width to nothing and then
// goes. Made only when a reveal starts, so that a box at rest holds no component for it.
Impl.StandardRectangle {
    id: cover

    // The box whose colour the cover takes, and the square that holds its mark.
    required property Rectangle box
    required property Item mark

    // Starts from the mark's width (set by restart()).
    readonly property NumberAnimation animation: NumberAnimation {
        id: shrink
        target: cover
        property: "width"
        to: 0
        duration: Tessaro.Units.shortDuration
        onFinished: {
            cover.done();
            cover.destroy();
        }
    }

    // Sent as the cover goes, before its deletion.
    signal done()

    function restart(): void {
        shrink.stop();
        shrink.from = cover.mark.width;
        shrink.start();
    }

    // Right edge, top and bottom on the mark's square.
    x: mark.x + mark.width - width
    y: mark.y
    height: mark.height
    width: 0
    visible: width > 0
    antialiasing: true
    color: box.color
}
