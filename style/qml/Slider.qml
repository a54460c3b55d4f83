import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Slider {
    id: control

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    hoverEnabled: Impl.Units.useHoverEffects
    padding: Tessaro.Settings.tabletMode ? Tessaro.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    // The handle reads the slider's own position, hover, press and focus.
    handle: Impl.SliderHandle {
        control: control
    }

    // Groove and fill together; the fill runs from 0 to the slider's position. The content
    // item stays unset, for the application.
    background: Impl.SliderGroove {
        control: control
    }
}
