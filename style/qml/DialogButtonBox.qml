import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// No bound component behaviour: the template creates the standard buttons from the
// delegate in its own C++, which a bound component refuses on Qt 6.4.
T.DialogButtonBox {
    id: control

    readonly property bool __isHeader: position === T.DialogButtonBox.Header
    readonly property bool __isFooter: position === T.DialogButtonBox.Footer
    // A pop-up's header and footer are children of its internal item; a box nested deeper
    // in the pop-up's content stands on its own.
    property bool __isInPopup: parent ? parent.toString().indexOf("QQuickPopupItem") >= 0 : false

    spacing: Tessaro.Units.smallSpacing
    padding: Tessaro.Units.smallSpacing
    alignment: Qt.AlignRight

    // The row as wide as its buttons really are, so that it lies flush right.
    // (Qt 6.4 compiles a cast's result only as tested with "!!".)
    contentWidth: !!(contentItem as ListView) ? (contentItem as ListView).contentWidth : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Each standard button's share of the row: the available width less the spacings,
    // divided among the buttons, whether the box shows or not. While the box counts no button
    // (the first not yet added, the last taken out) there is no share to divide. The bar of a
    // closed pop-up keeps none either: the template counts it only while it shows, so a
    // closed dialog of bars alone shrinks, and buttons squeezed with it would glide back
    // into shape under every opening fade. Worked out once for all buttons.
    readonly property real __buttonShare: count > 0 && (visible || !__isInPopup)
                                          ? (availableWidth - spacing * (count - 1)) / count
                                          : Infinity

    delegate: Button {
        // At most its equal share of the row. (The box is reached by its id: on Qt 6.4 a
        // compiled read of the attached button box misses its change and keeps the first,
        // empty answer.)
        width: Math.floor(Math.min(implicitWidth, control.__buttonShare))
        Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.DialogButton
    }

    contentItem: ListView {
        // The row's natural size: its buttons at their implicit widths, so that a pop-up
        // holding the box is made wide enough for them before any is cut to its share.
        implicitWidth: {
            var width = 0
            for (var i = 0; i < control.count; ++i)
                width += control.itemAt(i).implicitWidth
            return control.count > 0 ? width + control.spacing * (control.count - 1) : 0
        }
        implicitHeight: {
            var height = 0
            for (var i = 0; i < control.count; ++i)
                height = Math.max(height, control.itemAt(i).implicitHeight)
            return height
        }

        model: control.contentModel
        orientation: ListView.Horizontal
        spacing: control.spacing
        pixelAligned: true
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    background: Impl.StandardRectangle {
        readonly property real topRadius: control.__isHeader ? radius : 0
        readonly property real bottomRadius: control.__isFooter ? radius : 0

        radius: control.__isInPopup ? Impl.Units.smallRadius : 0
        topLeftRadius: topRadius
        topRightRadius: topRadius
        bottomLeftRadius: bottomRadius
        bottomRightRadius: bottomRadius
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing
        // In a pop-up the pop-up's own surface shows through. A window colour given to the
        // box (or to a control holding it), unlike its window's, is the bar the box sits on,
        // as Qt's own dialogs give their button row: the box takes it instead of its set's.
        color: control.__isInPopup ? "transparent"
             : control.Window.window && !Qt.colorEqual(control.palette.window, control.Window.window.palette.window)
               ? control.palette.window : Tessaro.Theme.backgroundColor
    }

    onStandardButtonsChanged: {
        // The template recreates every standard button on each change: give the new ones
        // their role's icon unless they already carry one.
        // A role outside the box's flags has no button: not asked for.
        const roles = control.standardButtons
        function setStandardIcon(buttonType, iconName) {
            if (!(roles & buttonType))
                return
            const button = control.standardButton(buttonType)
            if (button && button.icon.name == "" && button.icon.source == "")
                button.icon.name = iconName
        }
        setStandardIcon(T.Dialog.Ok, "dialog-ok")
        setStandardIcon(T.Dialog.Save, "document-save")
        setStandardIcon(T.Dialog.SaveAll, "document-save-all")
        setStandardIcon(T.Dialog.Open, "document-open")
        setStandardIcon(T.Dialog.Yes, "dialog-ok-apply")
        setStandardIcon(T.Dialog.YesToAll, "dialog-ok")
        setStandardIcon(T.Dialog.No, "dialog-cancel")
        setStandardIcon(T.Dialog.NoToAll, "dialog-cancel")
        setStandardIcon(T.Dialog.Abort, "dialog-cancel")
        setStandardIcon(T.Dialog.Retry, "view-refresh")
        setStandardIcon(T.Dialog.Ignore, "dialog-cancel")
        setStandardIcon(T.Dialog.Close, "dialog-close")
        setStandardIcon(T.Dialog.Cancel, "dialog-cancel")
        setStandardIcon(T.Dialog.Discard, "edit-delete")
        setStandardIcon(T.Dialog.Help, "help-contents")
        setStandardIcon(T.Dialog.Apply, "dialog-ok-apply")
        setStandardIcon(T.Dialog.Reset, "edit-undo")
        setStandardIcon(T.Dialog.RestoreDefaults, "document-revert")
    }
}
