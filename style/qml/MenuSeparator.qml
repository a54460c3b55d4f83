import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

T.MenuSeparator {
    id: control

    hoverEnabled: false

    // Half the small spacing above and half below the line; real, so an odd spacing
    // splits evenly.
    topPadding: Tessaro.Units.smallSpacing / 2
    bottomPadding: Tessaro.Units.smallSpacing / 2

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: Tessaro.Separator {
        implicitWidth: Tessaro.Units.gridUnit * 8
        implicitHeight: 1
    }
}
