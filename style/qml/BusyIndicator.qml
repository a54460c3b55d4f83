import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.BusyIndicator {
    id: control

    // No background: a control around the indicator pads it.
    hoverEnabled: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Impl.BusyIndicatorContent {
        control: control
    }
}
