import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.IndicatorFace {
    id: root

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    down: control.down
    visualFocus: control.visualFocus
    highlightBackground: control.down || control.checked
    highlightBorder: highlightBackground || control.visualFocus || control.hovered
    idleBorderColor: Impl.Theme.separatorColor()

    radius: width / 2
    border.width: Impl.Units.smallBorder

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // The dot exists only while it shows.
    Loader {
        id: mark
        // Centred by position, not by anchors (an anchors object costs more than the dot),
        // rounded as anchors round whole sizes: an odd size counts half a pixel more, so the
        // odd dot in an even circle stays on whole pixels. The loader takes the dot's size.
        x: Math.ceil(root.width / 2) - Math.ceil(width / 2)
        y: Math.ceil(root.height / 2) - Math.ceil(height / 2)
        visible: root.control.checked
        active: visible
        // 0.8 while unchecked: the transition to "checked" grows the dot from there.
        scale: root.control.checked ? 1 : 0.8

        sourceComponent: Impl.StandardRectangle {
            // An odd diameter gives the centred dot a centre pixel.
            readonly property real baseSize: root.height * 0.4
            implicitHeight: Math.round(baseSize - baseSize % 2 + 1)
            implicitWidth: implicitHeight
            radius: height / 2
            // The indicator's theme, which the dot would inherit: no theme object of its own.
            color: root.Tessaro.Theme.textColor
        }
    }

    // The state names follow `checked` and change nothing themselves (the dot's scale follows
    // `checked` too): one binding rather than State and PropertyChanges objects. The state
    // group still runs the transition on a change from "unchecked" to "checked", and not for
    // the first state, set while the indicator is created.
    state: control.checked ? "checked" : "unchecked"

    transitions: Transition {
        from: "unchecked"
        to: "checked"
        // A number animation, not an animator: one started while a closed pop-up holds
        // the indicator out of every window would wait for a window, keeping the
        // animation clock ticking.
        NumberAnimation {
            target: mark
            property: "scale"
            from: 0.8
            to: 1
            duration: Tessaro.Units.shortDuration
            easing.type: Easing.OutQuad
        }
    }
}
