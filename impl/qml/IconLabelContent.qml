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

    // The room that the indicator takes, on whichever side it lies.
    readonly property real __indicatorRoom: {
        if (control.indicator && control.indicator.visible && control.indicator.width > 0)
            return control.indicator.width + root.spacing
        if (reserveSpaceForIndicator)
            return Impl.Units.inlineControlHeight + root.spacing
        return 0
    }
    // Only menu items have an arrow; it is read by name.
    readonly property real __arrowRoom: {
        if (control.arrow && (control.arrow.visible || reserveSpaceForArrow) && control.arrow.width > 0)
            return control.arrow.width + root.spacing
        return 0
    }

    icon.name: control.icon.name
    icon.source: control.icon.source
    icon.width: control.icon.width
    icon.height: control.icon.height
    icon.color: control.icon.color
    icon.cache: control.icon.cache

    text: control.text
    font: control.font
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

    iconComponent: Component {
        Tessaro.Icon {
            id: iconItem
            // Set by the layout once it has placed its items for the first time: a control
            // shows its content in place at once, and moves and fades only afterwards.
            property bool firstLayoutCompleted: false
            // The layout's first layout runs as the layout completes, before its control
            // gives it its final size; the layout sets this one turn of the event loop
            // later, so that a new control's content does not glide into place.
            property bool __settled: false
            // What the Behaviors follow: one value, so that the first layout, which
            // leaves it false, re-evaluates none of them. Nothing animates while hidden.
            readonly property bool __animated: firstLayoutCompleted && __settled && visible

            visible: valid

            // Number animations, not animators: a closed pop-up's content leaves the window
            // before it hides, and its layout may still move it then; an animator started
            // out of every window waits for one, and keeps the animation clock ticking
            // until the pop-up opens again.
            Behavior on opacity {
                enabled: iconItem.__animated
                NumberAnimation {
                    duration: Tessaro.Units.shortDuration
                }
            }
        }
    }

    labelComponent: Component {
        Text {
            id: label
            property bool firstLayoutCompleted: false
            // As for the icon: animated from the turn of the event loop after the first
            // layout, and only while shown.
            property bool __settled: false
            readonly property bool __animated: firstLayoutCompleted && __settled && visible

            visible: text.length > 0
            // The label's theme would only repeat the layout's: read that one instead of
            // attaching another to every label.
            linkColor: root.Tessaro.Theme.linkColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            // Number animations, as for the icon.
            Behavior on x {
                enabled: label.__animated
                NumberAnimation {
                    duration: Tessaro.Units.shortDuration
                }
            }
            Behavior on y {
                enabled: label.__animated
                NumberAnimation {
                    duration: Tessaro.Units.shortDuration
                }
            }
            Behavior on opacity {
                enabled: label.__animated
                NumberAnimation {
                    duration: Tessaro.Units.shortDuration
                }
            }
        }
    }
}
