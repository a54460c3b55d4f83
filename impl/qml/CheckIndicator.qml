import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Check states are compared as numbers (Qt.Unchecked 0, Qt.PartiallyChecked 1, Qt.Checked 2):
// the ahead-of-time compiler cannot read the Qt namespace's enumerations, and every binding
// that names them would run interpreted.
Impl.IndicatorFace {
    id: root

    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: implicitHeight

    // Read through the templates that have a check state, so that the binding compiles; any
    // other button counts as checked or unchecked.
    property int checkState: !!(control as T.CheckBox) ? (control as T.CheckBox).checkState
        : !!(control as T.CheckDelegate) ? (control as T.CheckDelegate).checkState
        : control.checked ? 2 : 0
    property int symbolSize: Impl.Units.symbolSize(Math.min(width, height))

    // A check delegate shows its press on the row, not on the box.
    highlightBackground: checkState !== 0
        || (control.down && !(control as T.CheckDelegate))
    // A control without `highlighted` (a check box) counts as not highlighted; the templates
    // that have it are read through casts, so that the binding compiles.
    highlightBorder: control.down || checkState !== 0
        || !!(control as T.ItemDelegate) && (control as T.ItemDelegate).highlighted
        || !!(control as T.MenuItem) && (control as T.MenuItem).highlighted
        || !!(control as T.Button) && (control as T.Button).highlighted
        || control.visualFocus || control.hovered

    // Stays false while the first state is applied, so a box created checked does not animate.
    property bool loaded: false

    visible: control.checkable

    down: control.down
    visualFocus: control.visualFocus
    idleBorderColor: Impl.Theme.separatorColor()

    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder

    Tessaro.Theme.colorSet: 2 // Button, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // The marks centre by position, rounded as anchors would round, so they stay on whole
    // pixels; they take the box's theme colours rather than attaching a theme each.

    // The check mark's square: the symbol plus the 2-pixel pen on each side, so a
    // pixel-aligned mark is not clipped. It stays while empty: the reveal cover sits on it.
    Loader {
        id: checkmark
        x: Math.ceil(root.width / 2) - width / 2
        y: Math.ceil(root.height / 2) - height / 2
        height: root.symbolSize + 4
        width: height
        // One loader for both marks, which never show together.
        sourceComponent: root.checkState === 2 ? checkComponent
            : root.checkState === 1 ? partialComponent : null
    }

    Component {
        id: checkComponent
        Impl.PaintedSymbol {
            color: root.Tessaro.Theme.textColor
            symbolType: Impl.PaintedSymbol.Checkmark
        }
    }

    Component {
        id: partialComponent
        // Fills the mark's square; the row of squares is centred in it (the square's side is
        // the row's width plus 4, and even).
        Item {
            Item {
                id: partialCheckmark
                x: 2
                y: parent.height / 2 - 1
                width: root.symbolSize
                height: 2
                Impl.StandardRectangle {
                    id: leftRect
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    width: height
                    color: root.Tessaro.Theme.textColor
                }
                Impl.StandardRectangle {
                    id: middleRect
                    anchors.centerIn: parent
                    height: parent.height
                    width: height
                    color: root.Tessaro.Theme.textColor
                }
                Impl.StandardRectangle {
                    id: rightRect
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    width: height
                    color: root.Tessaro.Theme.textColor
                }
            }
        }
    }

    // Covers the mark in the box colour and shrinks towards the mark's right edge,
    // uncovering the mark from left to right. It exists only while it covers: a box at rest
    // holds no cover, no animation, no hidden item (which would cost the scene graph an
    // opacity node) and no component for it. The handler below makes it, restarts it, and it
    // goes when it is done. Untyped: its restart() is a member of the cover's document.
    property var __revealCover: null

    // Names only: the state changes no property.
    state: checkState === 0 ? "unchecked" : checkState === 2 ? "checked"
        : checkState === 1 ? "partiallychecked" : ""

    // A handler rather than transitions, so that partially checked to checked reveals too.
    onStateChanged: {
        if (!loaded)
            return;
        if (state !== "checked" && state !== "partiallychecked")
            return;
        if (Tessaro.Settings.isMobile || Tessaro.Units.shortDuration <= 0)
            return;
        if (!__revealCover) {
            const cover = Qt.createComponent("CheckRevealCover.qml")
                .createObject(root, { box: root, mark: checkmark });
            // Forgotten at once, so that a reveal asked for before the deletion makes a
            // cover of its own.
            cover.done.connect(() => {
                if (root.__revealCover === cover)
                    root.__revealCover = null;
            });
            __revealCover = cover;
        }
        __revealCover.restart();
    }

    Component.onCompleted: loaded = true
}
