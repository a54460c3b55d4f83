import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolSeparator {
    id: control

    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    contentItem: Tessaro.Separator {
        readonly property int defaultHeight: Impl.Units.mediumControlHeight

        implicitWidth: control.vertical ? 1 : defaultHeight
        implicitHeight: control.vertical ? defaultHeight : 1
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
}
