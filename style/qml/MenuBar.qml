import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.MenuBar {
    id: controlRoot

    Tessaro.Theme.colorSet: 6 // Header, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: controlRoot.spacing

        Repeater {
            model: controlRoot.contentModel
        }
    }

    background: Impl.StandardRectangle {
        color: Tessaro.Theme.backgroundColor
    }
}
