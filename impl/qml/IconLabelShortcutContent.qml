import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

// Content of menu items: the item's content plus its action's shortcut, right-aligned in
// the room the content leaves.
Impl.IconLabelContent {
    id: root

    Loader {
        id: shortcutLabelLoader

        x: root.mirrored ? root.rightPadding : root.width - width - root.rightPadding
        y: root.labelRect.y
        width: Math.min(implicitWidth, Math.max(0, root.width - root.implicitWidth - root.spacing))
        active: Application.styleHints.showShortcutsInContextMenus && root.control.action
            ? root.control.action.shortcut !== undefined && !root.iconOnly : false

        sourceComponent: T.Label {
            id: shortcutLabel

            anchors {
                left: parent.left
                right: parent.right
                top: parent.top
            }
            text: itemShortcut.nativeText
            font: root.font
            color: root.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter

            // Renders the sequence in the platform's own notation; the action handles the key.
            Shortcut {
                id: itemShortcut
                sequence: shortcutLabel.visible && root.control.action ? root.control.action.shortcut : ""
            }
        }
    }
}
