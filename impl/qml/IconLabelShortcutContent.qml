import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

// Content of menu items: the item's content plus its action's shortcut at the trailing end,
// in room of its own that the trailing padding keeps, so the label never runs under it and
// the item is wide enough for both.
Impl.IconLabelContent {
    id: root

    rightPadding: horizontalPadding + (oppositeSideIndicator ? __indicatorRoom : 0) + __arrowRoom
                  + (shortcutLabelLoader.active ? shortcutLabelLoader.implicitWidth + spacing : 0)

    Loader {
        id: shortcutLabelLoader

        // Between the label, a spacing away, and the rest of the trailing padding.
        x: root.mirrored ? root.rightPadding - root.spacing - width
                         : root.width - root.rightPadding + root.spacing
        y: root.labelRect.y
        // The action first: an item without one (most rows) skips the style hints, which cost
        // more to reach than any other member read here.
        active: root.control.action && Application.styleHints.showShortcutsInContextMenus
            ? root.control.action.shortcut !== undefined && !root.iconOnly : false

        // At its own size, which the loader takes: anchored to the loader, the label and the
        // loader would size each other to nothing.
        sourceComponent: T.Label {
            // The platform's notation, without a Shortcut: one holding the action's sequence
            // would make the key ambiguous, and neither would fire.
            text: !!root.control.action ? Impl.ShortcutText.nativeText(root.control.action.shortcut) : ""
            font: root.font
            color: root.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
