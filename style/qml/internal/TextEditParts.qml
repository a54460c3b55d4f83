import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// The touch pieces that a text field and a text area hold alike: the two selection handles
// and the touch edit bar (this object), and what the control's focus, selection and
// press-and-hold do with the bar.
MobileTextActionsToolBar {
    id: root

    // The handles.
    Impl.TextEditTouch {}

    // The control calls the functions below from its own signal handlers: these run before the
    // bar's own reactions to the same signals, and cost far less to create than a `Connections`.
    // Ready on focus gained in tablet mode; gone, with its pop-up, on focus lost.
    function targetFocusChanged(focused: bool) {
        if (!focused)
            root.visible = false
        else if (Tessaro.Settings.tabletMode)
            root.visible = true
    }
    function targetSelectionChanged(selectedText: string) {
        if (Tessaro.Settings.tabletMode && selectedText.length > 0)
            root.openPopup()
    }
    // Selects the word at the press, focused without a keyboard reason (no focus ring).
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
