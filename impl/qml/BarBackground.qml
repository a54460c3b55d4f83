import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of tab bars and tool bars: the bar's colour and a separator line along the edge
// that faces the content, under a header and above a footer.
Impl.StandardRectangle {
    id: root

    property T.Control control
    // The bar's position: tab bars and tool bars number Header and Footer alike.
    property int position: T.TabBar.Header

    property Item separator: Tessaro.Separator {
        parent: root
        width: parent.width
        y: root.position === T.TabBar.Footer ? 0 : parent.height - height
    }

    implicitHeight: Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing + separator.height
    // The bar's own colours: the background follows the bar's set and shares its window and
    // enabled state, so it needs no theme of its own.
    color: control.Tessaro.Theme.backgroundColor
}
