import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Background of tab buttons: the checked fill, the separator lines toward the neighbouring
// tabs (each in a one-pixel inset that the tab button keeps for it) and the highlight line
// along the bar's outer edge.
Impl.StandardRectangle {
    id: root

    // Bindings that read the control more than once take it into a local first: each
    // `root.control` is a look-up and a dependency of its own.
    property T.TabButton control

    implicitHeight: Impl.Units.mediumControlHeight + 2 * Tessaro.Units.smallSpacing
    implicitWidth: implicitHeight
    color: control.checked ? Tessaro.Theme.backgroundColor : "transparent"

    property Rectangle leftSeparatorLine: Impl.StandardRectangle {
        id: leftLine
        parent: root
        // The line towards the previous tab, in the inset strip that the line reserves:
        // at the tab button's own left edge, or its right edge when mirrored. Placed by
        // coordinates, so inherited layout mirroring cannot move it a second time.
        x: {
            var c = root.control
            return c.mirrored ? root.width + c.rightInset - width : -c.leftInset
        }
        y: (root.height - height) / 2
        width: 1
        Behavior on height {
            NumberAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                easing.type: Easing.InOutQuad
            }
        }
        height: root.control.checked ? root.height
                                     : Math.min(root.height, Tessaro.Units.gridUnit)
        // `checked` first, here and in the right line: an unchecked tab then reads nothing
        // of its place in the bar, and a tab added to a long bar re-evaluates no other.
        visible: {
            var c = root.control
            return c.checked && c.T.TabBar.index !== 0
        }
        // The button set's separator colour, computed by the thick highlight line: that line
        // is in the button set too, with the same parent, so its separator is this line's
        // and no theme object is made for the separator lines.
        color: thickHighlightLine.separatorColor
    }

    property Rectangle rightSeparatorLine: Impl.StandardRectangle {
        parent: root
        // The line towards the next tab: at the right edge, or the left one when mirrored.
        x: {
            var c = root.control
            return c.mirrored ? -c.leftInset : root.width + c.rightInset - width
        }
        y: (root.height - height) / 2
        width: 1
        // Follows the left line's growth even while that one is hidden.
        height: leftLine.height
        visible: {
            var c = root.control
            return c.checked && !!c.T.TabBar.tabBar
                && c.T.TabBar.index !== c.T.TabBar.tabBar.count - 1
        }
        color: leftLine.color
    }

    // Along the bar's outer edge: shows hover, press, the checked tab and keyboard
    // focus.
    Impl.StandardRectangle {
        id: thickHighlightLine
        // Also the colour of both separator lines.
        readonly property color separatorColor: Impl.Theme.separatorColor()
        // Across the whole tab button, insets included.
        x: -root.control.leftInset
        width: {
            var c = root.control
            return root.width + c.leftInset + c.rightInset
        }
        height: Impl.Units.highlightLineThickness
        y: root.control.T.TabBar.position === T.TabBar.Header ? 0 : root.height - height
        Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false
        opacity: {
            var c = root.control
            return c.visualFocus || c.checked || c.hovered || c.down ? 1 : 0
        }
        // On Qt 6.4 an animator of no duration never writes its value, and one started out
        // of every window (a tab changed in a closed pop-up) waits for a window, keeping
        // the animation clock ticking: the opacity is then set at once.
        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0 && !!root.control.Window.window
            OpacityAnimator {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
        color: {
            var c = root.control
            return c.visualFocus ? Tessaro.Theme.alternateBackgroundColor
                 : c.checked || c.down ? Tessaro.Theme.focusColor
                 : separatorColor
        }
        Behavior on color {
            ColorAnimation {
                duration: Impl.Units.duration(Tessaro.Units.longDuration)
                easing.type: Easing.InOutQuad
            }
        }
    }

    // The focus edge on the outer side of the thick line.
    Impl.StandardRectangle {
        id: thinHighlightLine
        // Across the whole tab button, as the thick line.
        x: thickHighlightLine.x
        width: thickHighlightLine.width
        height: 1
        y: root.control.T.TabBar.position === T.TabBar.Header ? 0 : root.height - 1
        // In the button set, as the thick line beside it.
        color: thickHighlightLine.Tessaro.Theme.focusColor
        opacity: root.control.visualFocus ? 1 : 0
        Behavior on opacity {
            enabled: Tessaro.Units.shortDuration > 0 && !!root.control.Window.window
            OpacityAnimator {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
                easing.type: Easing.OutCubic
            }
        }
    }
}
