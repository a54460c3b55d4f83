import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Colours are read from the control's theme: the background is the control's own child and
// would inherit the same colour set, in the same window and enabled state, while a theme
// object of its own (and one for the inner rectangle) costs more than the read. The control's
// theme is the one whose alternate-background flag decides the row colour anyway.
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
    readonly property color hoverColor: Qt.alpha(control.Tessaro.Theme.hoverColor, 0.3)
    readonly property color highlightColor: control.Tessaro.Theme.highlightColor
    readonly property color normalColor: useAlternatingColors
        ? control.Tessaro.Theme.alternateBackgroundColor : control.Tessaro.Theme.backgroundColor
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
            : root.control.hovered || root.reallyFocus ? root.control.Tessaro.Theme.hoverColor
            : "transparent"
    }
}
