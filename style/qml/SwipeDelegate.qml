import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.SwipeDelegate {
    id: control

    padding: Tessaro.Units.mediumSpacing
    leftPadding: Impl.TextSide.wideLeft ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: Impl.TextSide.wideRight ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     implicitContentWidth + leftPadding + rightPadding),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // What slides past the row, and the items uncovered behind it, end at its edges.
    clip: true

    swipe.transition: Transition {
        SmoothedAnimation {
            velocity: 3
            easing.type: Easing.InOutCubic
        }
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.text
        alignment: Qt.AlignLeft + Qt.AlignVCenter
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
