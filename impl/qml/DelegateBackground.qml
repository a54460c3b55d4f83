import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Colours are read from the background's own theme, which follows the control's unless a
// colour set is given to the background itself; the inner rectangle reads the same one. Only
// the alternate-background flag is the control's.
Impl.StandardRectangle {
    id: root

    required property T.ItemDelegate control

    readonly property bool highlight: control.highlighted || control.down
    // `row` and `index` come from the context that a view gives its delegate; they are looked
    // up only while the view or the theme asks for alternating rows. A delegate created
    // outside such a view has neither name: it then keeps the plain colour, silently.
    readonly property bool useAlternatingColors: (!!control.TableView.view
            && control.TableView.view.alternatingRows && typeof row === "number" && row % 2 !== 0)
        || (control.Tessaro.Theme.useAlternateBackgroundColor && typeof index === "number"
            && index % 2 !== 0)
    readonly property color hoverColor: Qt.alpha(Tessaro.Theme.hoverColor, 0.3)
    readonly property color highlightColor: Tessaro.Theme.highlightColor
    readonly property color normalColor: useAlternatingColors
        ? Tessaro.Theme.alternateBackgroundColor : Tessaro.Theme.backgroundColor
    // Focus given by code counts as visible focus. The focus reason is asked for only while
    // the control has focus.
    readonly property bool reallyFocus: control.visualFocus
        || (control.activeFocus && control.focusReason === Qt.OtherFocusReason)

    property real horizontalPadding: Tessaro.Units.smallSpacing
    property real verticalPadding: Tessaro.Units.smallSpacing
    property real cornerRadius: Impl.Units.smallRadius

    color: normalColor

    Impl.StandardRectangle {
        anchors.fill: parent
        anchors.leftMargin: root.horizontalPadding
        anchors.rightMargin: root.horizontalPadding
        // Two delegates stacked without a gap keep their inner rectangles verticalPadding apart.
        anchors.topMargin: Math.ceil(root.verticalPadding / 2)
        anchors.bottomMargin: Math.floor(root.verticalPadding / 2)

        radius: root.cornerRadius
        border.width: 1
        color: root.highlight ? root.highlightColor
            : root.control.hovered || root.reallyFocus ? root.hoverColor
            : root.normalColor
        border.color: root.highlight ? root.highlightColor
            : root.control.hovered || root.reallyFocus ? root.Tessaro.Theme.hoverColor
            : "transparent"
    }
}
