import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.SwipeDelegate {
    id: control

    padding: Tessaro.Units.mediumSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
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
