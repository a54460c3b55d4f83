import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.SpinBox {
    id: control

    // Widths of the two buttons, 0 for a side without an indicator item.
    property real __downIndicatorWidth: down.indicator ? down.indicator.width : 0
    property real __upIndicatorWidth: up.indicator ? up.indicator.width : 0
    property real __leftIndicatorWidth: mirrored ? __upIndicatorWidth : __downIndicatorWidth
    property real __rightIndicatorWidth: mirrored ? __downIndicatorWidth : __upIndicatorWidth

    Tessaro.Theme.colorSet: editable ? Tessaro.Theme.View : Tessaro.Theme.Button
    Tessaro.Theme.inherit: !background

    hoverEnabled: Impl.Units.useHoverEffects
    editable: true
    inputMethodHints: Qt.ImhDigitsOnly
    wheelEnabled: true

    padding: Tessaro.Units.mediumSpacing
    leftPadding: __leftIndicatorWidth
    rightPadding: __rightIndicatorWidth
    spacing: Tessaro.Units.mediumSpacing

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            up.implicitIndicatorWidth + down.implicitIndicatorWidth)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             Math.max(up.implicitIndicatorHeight, down.implicitIndicatorHeight))

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    down.indicator: Impl.SpinBoxIndicator {
        button: control.down
        alignment: Qt.AlignLeft
        mirrored: control.mirrored
    }

    up.indicator: Impl.SpinBoxIndicator {
        button: control.up
        alignment: Qt.AlignRight
        mirrored: control.mirrored
    }

    contentItem: TextField {
        palette: control.palette
        leftPadding: control.spacing
        rightPadding: control.spacing
        topPadding: 0
        bottomPadding: 0
        text: control.displayText
        font: control.font
        color: Tessaro.Theme.textColor
        selectionColor: Tessaro.Theme.highlightColor
        selectedTextColor: Tessaro.Theme.highlightedTextColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        background: null
        Accessible.name: control.Accessible.name
        Accessible.description: control.Accessible.description
    }

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 3 * Impl.Units.mediumControlHeight - 2 * Impl.Units.smallBorder
        implicitHeight: Impl.Units.mediumControlHeight
        // The content, not the spin box, takes keyboard focus. A content item without a
        // `focusReason` counts as not focused by keyboard.
        visualFocus: control.visualFocus
            || (!!control.contentItem && control.contentItem.activeFocus
                && (control.contentItem.focusReason === Qt.TabFocusReason
                    || control.contentItem.focusReason === Qt.BacktabFocusReason
                    || control.contentItem.focusReason === Qt.ShortcutFocusReason))
    }
}
