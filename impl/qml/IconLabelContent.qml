pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Content item of the buttons and delegates: the control's icon and text laid out by
// IconLabelLayout, with room in the paddings for the control's indicator and menu arrow.
Impl.IconLabelLayout {
    id: root

    property T.AbstractButton control: root.parent as T.AbstractButton

    // Keep room for an indicator, icon or arrow that this item lacks, so that all items of
    // a menu line up.
    property bool reserveSpaceForIndicator: false
    property bool reserveSpaceForIcon: false
    property bool reserveSpaceForArrow: false

    // Whether the indicator lies on the side opposite to where the text starts. (No local
    // variables holding objects here: Qt 6.4's compiler mistakes them for value types.)
    // Controls whose indicator side is fixed say it outright: while a control takes its
    // first (implicit) width its indicator and its centre move one after the other, the
    // side found from them flips for a moment, and the implicit width loops.
    property bool oppositeSideIndicator: {
        if (!control.indicator)
            return false
        if (root.mirrored)
            return control.indicator.x + control.indicator.width / 2 <= control.width / 2
        return control.indicator.x + control.indicator.width / 2 > control.width / 2
    }

    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding

    // The room that the indicator takes, on whichever side it lies. In a hidden control the
    // indicator is hidden with it and counts by its size, so the control is as wide as it
    // will be when shown (an inactive decoration loader reports the size it will have).
    readonly property real __indicatorRoom: {
        if (control.indicator && (control.indicator.visible || !control.visible) && control.indicator.width > 0)
            return control.indicator.width + root.spacing
        if (reserveSpaceForIndicator)
            return Impl.Units.inlineControlHeight + root.spacing
        return 0
    }
    // Only menu items have an arrow: read through the cast, so that the binding compiles.
    readonly property real __arrowRoom: {
        if (!(control as T.MenuItem) || !(control as T.MenuItem).arrow)
            return 0
        // In a hidden item, as the submenu says.
        if (((control as T.MenuItem).arrow.visible || reserveSpaceForArrow
             || !control.visible && !!(control as T.MenuItem).subMenu)
                && (control as T.MenuItem).arrow.width > 0)
            return (control as T.MenuItem).arrow.width + root.spacing
        return 0
    }

    // The name and source last: the first of them that is set makes the icon item, which
    // then receives the size, colour and caching once, at its creation.
    icon.width: control.icon.width
    icon.height: control.icon.height
    icon.color: control.icon.color
    icon.cache: control.icon.cache
    icon.source: control.icon.source
    icon.name: control.icon.name

    // The font before the text: the text makes the label, which then lays its text out
    // once, in this font, rather than again when the font follows.
    font: control.font
    text: control.text
    // The content item's own theme, which follows the control's unless a colour set is given
    // to the content item itself.
    color: Tessaro.Theme.textColor

    leftPadding: {
        var result = horizontalPadding
        if (!oppositeSideIndicator)
            result += __indicatorRoom
        if (reserveSpaceForIcon && !hasIcon && control.icon.width > 0)
            result += control.icon.width + root.spacing
        return result
    }
    rightPadding: horizontalPadding + (oppositeSideIndicator ? __indicatorRoom : 0) + __arrowRoom
    topPadding: verticalPadding
    bottomPadding: verticalPadding

    spacing: control.spacing
    mirrored: control.mirrored
    // alignment: the layout's own default, Qt.AlignCenter.
    display: control.display

    // The items glide to new places: the layout moves an item that declares `__settled`
    // (over Tessaro.Units.shortDuration, from the turn of the event loop after its first
    // layout on), so that no row or button pays for animations it never runs.
    iconComponent: Component {
        Tessaro.Icon {
            // Set by the layout once it has placed its items for the first time: a control
            // shows its content in place at once, and moves only afterwards.
            property bool firstLayoutCompleted: false
            // Set by the layout one turn of the event loop after its first layout (the
            // first layout runs before the control gives the layout its final size), on
            // an item that saw that layout; from then on the layout moves it gliding.
            property bool __settled: false

            visible: valid
        }
    }

    labelComponent: Component {
        Text {
            property bool firstLayoutCompleted: false
            // As for the icon.
            property bool __settled: false

            visible: text.length > 0
            // The content item's theme, which the label's own would only repeat (the label is
            // the content item's child, with its window and enabled state): one theme object
            // fewer for every button and row.
            linkColor: root.Tessaro.Theme.linkColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }
}
