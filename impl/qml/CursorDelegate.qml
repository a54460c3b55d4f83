import QtQuick
import org.quarn.solvane.impl as Impl

// The blinking cursor of a text control, set as its `cursorDelegate`. Its user binds
// `visible`; the line, its timer and its connection exist only while it is visible.
Loader {
    id: root

    required property Item target

    // On whole pixels. The text control also moves its cursor item itself, to the exact
    // cursor rectangle, right after announcing a new one: each such move is taken back to
    // whole pixels. A target that is gone leaves the cursor where it was.
    x: target ? Math.floor(target.cursorRectangle.x) : 0
    y: target ? Math.floor(target.cursorRectangle.y) : 0
    onXChanged: {
        if (target)
            x = Math.floor(target.cursorRectangle.x)
    }
    onYChanged: {
        if (target)
            y = Math.floor(target.cursorRectangle.y)
    }
    active: visible

    sourceComponent: Component {
        Impl.StandardRectangle {
            id: cursorLine

            implicitWidth: root.target ? root.target.cursorRectangle.width : 0
            implicitHeight: root.target ? root.target.cursorRectangle.height : 0
            color: root.target ? root.target.color : "transparent"

            Timer {
                id: blinkTimer

                interval: Math.trunc(Application.styleHints.cursorFlashTime / 2)
                // No blinking while text is selected.
                running: root.visible && interval > 0 && !!root.target
                    && root.target.selectionStart === root.target.selectionEnd
                repeat: true
                onTriggered: cursorLine.opacity = cursorLine.opacity === 1 ? 0 : 1
                onRunningChanged: {
                    if (!running)
                        cursorLine.opacity = 1
                }
            }

            Connections {
                target: root.target
                // Solid for a whole half period after every move. A move that leaves text
                // selected must not start the blinking that the selection stopped.
                function onCursorPositionChanged() {
                    cursorLine.opacity = 1
                    if (blinkTimer.running)
                        blinkTimer.restart()
                }
            }
        }
    }
}
