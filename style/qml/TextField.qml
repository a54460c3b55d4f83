pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TextField {
    id: control

    // Focus rings are for keyboard users: a click or a tap gives none.
    property bool visualFocus: activeFocus
        && (focusReason === Qt.TabFocusReason || focusReason === Qt.BacktabFocusReason
            || focusReason === Qt.ShortcutFocusReason)

    Tessaro.Theme.colorSet: Tessaro.Theme.View
    // Without a surface of its own (inside a combo or spin box) it takes its host's colours.
    Tessaro.Theme.inherit: !background || !background.visible

    padding: Tessaro.Units.largeSpacing
    leftPadding: Impl.Units.mediumHorizontalPadding
    rightPadding: Impl.Units.mediumHorizontalPadding

    // With a background the field keeps the background's width whatever its text;
    // without one it fits its text.
    implicitWidth: implicitBackgroundWidth + leftInset + rightInset > 0
                   || implicitBackgroundWidth + leftInset + rightInset < 0 // neither 0 nor not-a-number
                   ? implicitBackgroundWidth + leftInset + rightInset
                   : Math.ceil(Math.max(contentWidth, placeholder.implicitWidth)) + leftPadding + rightPadding
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      contentHeight + topPadding + bottomPadding),
                             placeholder.implicitHeight + topPadding + bottomPadding)

    color: Tessaro.Theme.textColor
    selectionColor: Tessaro.Theme.highlightColor
    selectedTextColor: Tessaro.Theme.highlightedTextColor
    placeholderTextColor: Tessaro.Theme.disabledTextColor
    verticalAlignment: TextInput.AlignVCenter
    // Said outright: left-aligned also for right-to-left text, unless the layout is mirrored.
    horizontalAlignment: TextInput.AlignLeft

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
        if (Tessaro.Settings.tabletMode)
            touchParts.targetPressedAndHeld(event.x, event.y)
    }
}
