import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.DelayButton {
    id: control

    Tessaro.Theme.colorSet: Tessaro.Theme.Button
    Tessaro.Theme.inherit: false

    padding: Tessaro.Units.mediumSpacing
    leftPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideLeftPadding
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !!(contentItem as Impl.IconLabelLayout) && (contentItem as Impl.IconLabelLayout).wideRightPadding
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tessaro.Units.mediumSpacing

    icon.width: Tessaro.Units.iconSizes.sizeForLabels
    icon.height: Tessaro.Units.iconSizes.sizeForLabels

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // Milliseconds for an animation: truncated toward zero; not-a-number and infinite
    // values give 0, and values beyond the int range saturate instead of wrapping round
    // into a negative duration, which an animation would refuse.
    function __duration(ms: real): int {
        if (!(ms > 0) || ms === Infinity)
            return 0
        return ms >= 2147483647 ? 2147483647 : Math.floor(ms)
    }

    // The fill advances one background width per delay while pressed, and drains in
    // three tenths of the time it took to build once released.
    transition: Transition {
        NumberAnimation {
            duration: control.__duration(control.pressed
                                         ? control.delay * (1 - control.progress)
                                         : control.delay * (0.3 * control.progress))
        }
    }

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.ActionElement
    Tessaro.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""

    // Activates at once: the delay is for holding the mouse or a key down.
    Impl.MnemonicShortcut {
        control: control
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tessaro.MnemonicData.richTextLabel
    }

    background: Impl.ButtonBackground {
        id: buttonBackground
        control: control
        color: control.palette.button

        Impl.StandardRectangle {
            id: progressFillRect

            property real leftRadius: Impl.Units.smallRadius
            property real radiusThreshold: buttonBackground.width - leftRadius
            // The trailing corners round off only as the fill closes in on the far edge.
            property real rightRadius: width > radiusThreshold ? width - radiusThreshold : 0

            topLeftRadius: control.mirrored ? rightRadius : leftRadius
            bottomLeftRadius: control.mirrored ? rightRadius : leftRadius
            topRightRadius: control.mirrored ? leftRadius : rightRadius
            bottomRightRadius: control.mirrored ? leftRadius : rightRadius

            width: control.progress * buttonBackground.width
            x: control.mirrored ? (1 - control.progress) * buttonBackground.width : 0
            y: 0
            height: buttonBackground.height
            visible: width > 0

            color: Tessaro.Theme.alternateBackgroundColor
            border.color: Tessaro.Theme.focusColor
            border.width: buttonBackground.border.width

            // A fill narrower than its corner radius is kept clear of the face's
            // rounded corners by drawing it shorter.
            states: [
                State {
                    name: "normalHeight"
                    when: progressFillRect.width >= progressFillRect.leftRadius
                    PropertyChanges {
                        target: progressFillRect
                        y: 0
                        height: buttonBackground.height
                    }
                },
                State {
                    name: "reducedHeight"
                    when: progressFillRect.width < progressFillRect.leftRadius
                    PropertyChanges {
                        target: progressFillRect
                        y: progressFillRect.leftRadius / 2
                        height: buttonBackground.height - progressFillRect.leftRadius
                    }
                }
            ]

            transitions: Transition {
                to: "normalHeight"
                // The time the fill takes, at the pressing rate, to advance by one radius.
                NumberAnimation {
                    property: "height"
                    duration: control.__duration(control.delay * (progressFillRect.leftRadius / buttonBackground.width))
                }
                YAnimator {
                    target: progressFillRect
                    duration: control.__duration(control.delay * (progressFillRect.leftRadius / buttonBackground.width))
                }
            }
        }
    }
}
