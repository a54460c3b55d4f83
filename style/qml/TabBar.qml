import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.TabBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Tessaro.Theme.colorSet: Tessaro.Theme.Header
    Tessaro.Theme.inherit: position !== T.TabBar.Header

    // Neighbouring tabs overlap by one pixel, so their separator lines coincide.
    spacing: -1
    // The separator along the outer edge is not covered by the tabs.
    padding: 0
    topPadding: position === T.TabBar.Footer && separator.visible ? separator.height : 0
    bottomPadding: position === T.TabBar.Header && separator.visible ? separator.height : 0

    contentItem: ListView {
        model: control.contentModel
        currentIndex: control.currentIndex
        spacing: control.spacing
        orientation: ListView.Horizontal
    }

    background: Impl.StandardRectangle {
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing
                        + (separator.visible ? separator.height : 0)
        // The bar's own colours: the background follows the bar's set and shares its
        // window and enabled state, so it needs no theme of its own.
        color: control.Tessaro.Theme.backgroundColor

        Tessaro.Separator {
            id: separator
            width: parent.width
            y: control.position === T.TabBar.Header ? parent.height - height : 0
            visible: control.position === T.TabBar.Header || control.position === T.TabBar.Footer
        }
    }
}
