import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of the combo box: the push button's look without segments, whose border
// stays visible on a flat box and which is never highlighted by `checked`.
Impl.StandardRectangle {
    id: mainBackground

    required property T.ComboBox control

    readonly property color flatColor: Qt.alpha(Tessaro.Theme.backgroundColor, 0)
    readonly property bool highlightBackground: control.down
    readonly property bool highlightBorder: control.down || control.visualFocus || control.hovered

    implicitHeight: Impl.Units.mediumControlHeight
    radius: Impl.Units.smallRadius

    visible: !control.flat || control.editable || control.down || control.visualFocus || control.hovered

    Impl.ColorFade on color {
        enabled: mainBackground.highlightBackground
    }
    Impl.ColorFade on border.color {
        enabled: mainBackground.highlightBorder
    }

    color: {
        if (highlightBackground)
            return Tessaro.Theme.alternateBackgroundColor
        if (control.flat)
            return flatColor
        return Tessaro.Theme.backgroundColor
    }
    border.color: highlightBorder ? Tessaro.Theme.focusColor : Impl.Theme.buttonSeparatorColor()
    border.width: Impl.Units.smallBorder

    Impl.SmallBoxShadow {
        id: shadow
        opacity: mainBackground.control.down ? 0 : 1
        // The background inherits the combo box's `enabled`.
        visible: !mainBackground.control.editable && !mainBackground.control.flat && mainBackground.enabled
        radius: mainBackground.radius
    }

    Impl.FocusRect {
        id: focusRect
        baseRadius: mainBackground.radius
        visible: mainBackground.control.visualFocus
    }
}
