import QtQuick
import org.quarn.solvane.impl as Impl

Loader {
    id: root

    required property Item target

    active: visible

    // On whole pixels. The text control also moves its cursor item itself, to the exact
    // cursor rectangle, right after announcing a new one: each such move is taken back
    // to whole pixels.
    x: Math.floor(target.cursorRectangle.x)
    y: Math.floor(target.cursorRectangle.y)
    onXChanged: x = Math.floor(target.cursorRectangle.x)
    onYChanged: y = Math.floor(target.cursorRectangle.y)

    sourceComponent: Component {
        Impl.StandardRectangle {
            id: cursorLine

            implicitWidth: root.target.cursorRectangle.width
            implicitHeight: root.target.cursorRectangle.height
            color: root.target.color

            Timer {
                id: blinkTimer

                // No blinking while text is selected.
                readonly property bool shouldRun: root.visible && interval > 0
                    && root.target.selectionStart === root.target.selectionEnd

                interval: Application.styleHints.cursorFlashTime / 2
                running: shouldRun
                repeat: true
                onTriggered: cursorLine.opacity = cursorLine.opacity === 1 ? 0 : 1
                onRunningChanged: {
                    if (!running)
                        cursorLine.opacity = 1;
                }
            }

            Connections {
                target: root.target
                // Solid for a whole half period after every move. A move that leaves text
                // selected must not start the blinking that the selection stopped.
                function onCursorPositionChanged() {
                    cursorLine.opacity = 1;
                    if (blinkTimer.shouldRun)
                        blinkTimer.restart();
                    else
                        blinkTimer.stop();
                }
            }
        }
    }
}
