import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.RangeSlider {
    id: control

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    padding: Tessaro.Settings.tabletMode ? Tessaro.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(first.implicitHandleWidth, second.implicitHandleWidth)
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(first.implicitHandleHeight, second.implicitHandleHeight)
                             + topPadding + bottomPadding)

    // Each handle shows its own hover and press; the focus ring follows the handle item's
    // focus, which the template moves between the two.
    first.handle: Impl.SliderHandle {
        control: control
        position: control.first.position
        visualPosition: control.first.visualPosition
        hovered: control.first.hovered
        pressed: control.first.pressed
        visualFocus: activeFocus
    }

    second.handle: Impl.SliderHandle {
        control: control
        position: control.second.position
        visualPosition: control.second.visualPosition
        hovered: control.second.hovered
        pressed: control.second.pressed
        visualFocus: activeFocus
    }

    // Groove and fill together; the fill runs from the first handle to the second.
    background: Impl.SliderGroove {
        control: control
    }
}
