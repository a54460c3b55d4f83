import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

// The touch pieces that a text field and a text area hold alike: the two selection handles
// and the touch edit bar (this object), and what the control's focus, selection and
// press-and-hold do with the bar.
MobileTextActionsToolBar {
    id: root

    // The handles, and the reactions to the control's focus and selection.
    Impl.TextEditTouch {}

    // Called from the control's own press-and-hold handler, which runs before the bar's own
    // reaction to the same signal (a native connection would run after it). Selects the word
    // at the press, focused without a keyboard reason (no focus ring).
    function targetPressedAndHeld(x: real, y: real) {
        const target = root.target
        target.forceActiveFocus()
        target.cursorPosition = target.positionAt(x, y)
        target.selectWord()
        root.openPopup()
    }
    // Only while the bar holds its pop-up.
    function openPopup() {
        if (root.item)
            (root.item as T.Popup).open()
    }
}
