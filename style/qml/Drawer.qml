import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Drawer {
    id: control

    // Always in the window's overlay, wherever it is declared.
    parent: T.Overlay.overlay

    // The line's width on the inner side, where the separator runs, so the content never
    // covers it. (Read here first, the style's metrics also exist before the loader below
    // builds the line: created while it does, they re-run the line's bindings, which Qt
    // reports as a binding loop.)
    topPadding: edge === Qt.BottomEdge ? Impl.Units.smallBorder : 0
    leftPadding: edge === Qt.RightEdge ? Impl.Units.smallBorder : 0
    rightPadding: edge === Qt.LeftEdge ? Impl.Units.smallBorder : 0
    bottomPadding: edge === Qt.TopEdge ? Impl.Units.smallBorder : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // No target or duration: the transition's own move of the position, at a velocity that
    // lets a half-dragged drawer finish in half the time.
    enter: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }
    exit: Transition {
        SmoothedAnimation {
            velocity: 5
        }
    }

    background: Tessaro.ShadowedRectangle {
        color: Tessaro.Theme.backgroundColor
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        shadow.size: 15

        // A drawer that dims is set apart by the overlay; one that does not, by this line
        // along its inner edge, which exists only while it shows.
        Loader {
            readonly property bool horizontal: control.edge === Qt.LeftEdge
                                               || control.edge === Qt.RightEdge

            visible: !control.dim
            active: visible
            x: control.edge === Qt.LeftEdge ? parent.width - 1 : 0
            y: control.edge === Qt.TopEdge ? parent.height - 1 : 0
            width: horizontal ? Impl.Units.smallBorder : parent.width
            height: horizontal ? parent.height : Impl.Units.smallBorder

            sourceComponent: Tessaro.Separator {}
        }
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
