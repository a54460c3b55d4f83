pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TextArea {
    id: control

    // Focus rings are for keyboard users: a click or a tap gives none.
    property bool visualFocus: activeFocus
        && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason
            || focusReason === Qt.ShortcutFocusReason)

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    Tessaro.Theme.inherit: !background

    padding: Tessaro.Units.mediumSpacing
    property real horizontalPadding: Impl.Units.mediumHorizontalPadding
    property real verticalPadding: padding
    leftPadding: horizontalPadding
    rightPadding: horizontalPadding
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    // At least the background's width, wider for a longer line or placeholder.
    implicitWidth: Math.max(Math.max(contentWidth + leftPadding + rightPadding,
                                     implicitBackgroundWidth + leftInset + rightInset),
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      contentHeight + topPadding + bottomPadding),
                             placeholder.implicitHeight + topPadding + bottomPadding)

    color: Tessaro.Theme.textColor
    selectionColor: Tessaro.Theme.highlightColor
    selectedTextColor: Tessaro.Theme.highlightedTextColor
    placeholderTextColor: Tessaro.Theme.disabledTextColor

    // Shown while focused, editable and without a selection: the delegate follows that itself.
    cursorDelegate: Impl.CursorDelegate {
        target: control
    }

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 200
        visualFocus: control.visualFocus
    }

    Impl.TextPlaceholder {
        id: placeholder
    }

    // Also follows the control's focus and selection.
    TextEditParts {
        id: touchParts
        target: control
    }

    onPressAndHold: event => {
        if (Tessaro.Settings.tabletMode && selectByMouse)
            touchParts.targetPressedAndHeld(event.x, event.y)
    }
}
