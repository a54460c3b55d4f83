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

    Tessaro.Theme.colorSet: 0 // View, as a number: see CONTRIBUTING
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

    cursorDelegate: Impl.CursorDelegate {
        target: control
        visible: control.activeFocus && !control.readOnly && control.selectionStart === control.selectionEnd
    }

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 200
        visualFocus: control.visualFocus
    }

    Label {
        id: placeholder
        anchors.fill: parent
        anchors.leftMargin: control.leftPadding
        anchors.rightMargin: control.rightPadding
        anchors.topMargin: control.topPadding
        anchors.bottomMargin: control.bottomPadding

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        // Where the text starts (the control's own alignment, already mirrored with it, or its
        // text's direction); the placeholder is never mirrored again, nor its margins swapped.
        // Unmirrored, the alignment is the effective one. Qt 6.4 announces no new effective
        // alignment when the mirroring settles before the control completes, nor when an
        // alignment is set while mirrored: reading both, the binding runs again then.
        LayoutMirroring.enabled: false
        horizontalAlignment: control.LayoutMirroring.enabled && control.horizontalAlignment !== Qt.AlignHCenter
                             ? control.effectiveHorizontalAlignment : control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        // Gone once there is text, also text being composed; a centred one gives way to the
        // cursor, which would sit over it.
        visible: control.length === 0 && control.preeditText === ""
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    Impl.CursorHandle {
        id: selectionStartHandle
        target: control
    }

    Impl.CursorHandle {
        id: selectionEndHandle
        target: control
        isSelectionEnd: true
    }

    MobileTextActionsToolBar {
        id: mobileTextActionsToolBar
        target: control
    }

    // The touch edit bar: ready on focus gained in tablet mode, gone (with its pop-up) on
    // focus lost, opened when text gets selected in tablet mode.
    onActiveFocusChanged: {
        if (!activeFocus)
            mobileTextActionsToolBar.visible = false
        else if (Tessaro.Settings.tabletMode)
            mobileTextActionsToolBar.visible = true
    }
    onSelectedTextChanged: {
        if (Tessaro.Settings.tabletMode && selectedText.length > 0 && !!mobileTextActionsToolBar.item)
            (mobileTextActionsToolBar.item as T.Popup).open()
    }
    // Selects the word at the press, focused without a keyboard reason (no focus ring).
    onPressAndHold: event => {
        if (!Tessaro.Settings.tabletMode)
            return
        forceActiveFocus()
        cursorPosition = positionAt(event.x, event.y)
        selectWord()
        if (!!mobileTextActionsToolBar.item)
            (mobileTextActionsToolBar.item as T.Popup).open()
    }
}
