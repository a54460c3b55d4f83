import QtQuick
import org.quarn.solvane.impl as Impl

// The blinking cursor of a text control, set as its `cursorDelegate`. Its user binds
// `visible`; the line, its timer and its connection exist only while it is visible.
Loader {
    id: root

    required property Item target
    // Only a text input or a text edit has a cursor: for any other target, as for none, the
    // line has no size and does not blink, and nothing is read of the target.
    readonly property bool __hasCursor: !!(target as TextInput) || !!(target as TextEdit)

    // On whole pixels. The text control also moves its cursor item itself, to the exact
    // cursor rectangle, right after announcing a new one: each such move is taken back to
    // whole pixels. A target that is gone leaves the cursor where it was.
    x: __hasCursor ? Math.floor(target.cursorRectangle.x) : 0
    y: __hasCursor ? Math.floor(target.cursorRectangle.y) : 0
    onXChanged: {
        if (__hasCursor)
            x = Math.floor(target.cursorRectangle.x)
    }
    onYChanged: {
        if (__hasCursor)
            y = Math.floor(target.cursorRectangle.y)
    }
    active: visible

    sourceComponent: Component {
        Impl.StandardRectangle {
            id: cursorLine

            implicitWidth: root.__hasCursor ? root.target.cursorRectangle.width : 0
            implicitHeight: root.__hasCursor ? root.target.cursorRectangle.height : 0
            color: root.__hasCursor ? root.target.color : "transparent"

            Timer {
                id: blinkTimer

                interval: Math.trunc(Application.styleHints.cursorFlashTime / 2)
                // No blinking while text is selected.
                running: root.visible && interval > 0 && root.__hasCursor
                    && root.target.selectionStart === root.target.selectionEnd
                repeat: true
                onTriggered: cursorLine.opacity = cursorLine.opacity === 1 ? 0 : 1
                onRunningChanged: {
                    if (!running)
                        cursorLine.opacity = 1
                }
            }

            Connections {
                target: root.__hasCursor ? root.target : null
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
