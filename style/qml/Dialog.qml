import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.Dialog {
    id: control

    // A scroll view reaches the dialog's edges; it scrolls its own content.
    padding: !!(contentItem as T.ScrollView) ? 0 : Tessaro.Units.gridUnit

    // A fractional content size is rounded up, so nothing that fits is cut; a bar adds
    // its height and one spacing only while it shows.
    implicitWidth: Math.max(Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                     Math.ceil(contentWidth) + leftPadding + rightPadding),
                            Math.max(implicitHeaderWidth, implicitFooterWidth))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    // Kept inside the window, a grid unit from its edges. A dialog that asks for a size that is
    // not finite, or is given one, cannot be fitted there: Qt's positioner would try again at
    // every frame, so it is placed as it is. The size the positioner gives from these margins
    // must not feed back into them: it is read only through whether it is finite, which the
    // positioner's own (finite) sizes never change. (x - x is 0 exactly for a finite x;
    // unlike isFinite(), it compiles.)
    readonly property bool __finiteSize: width - width === 0 && height - height === 0
    margins: implicitWidth - implicitWidth === 0 && implicitHeight - implicitHeight === 0 && __finiteSize
             ? Tessaro.Units.gridUnit : -1

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Impl.Units.duration(Tessaro.Units.longDuration)
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Impl.Units.duration(Tessaro.Units.longDuration)
        }
    }

    background: Tessaro.ShadowedRectangle {
        // The panel keeps the view colours wherever the dialog is opened from; its heading
        // and content follow the colour set around it.
        Tessaro.Theme.colorSet: 0 // View, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false

        color: Tessaro.Theme.backgroundColor
        radius: Tessaro.Units.cornerRadius
        shadow.size: radius * 2
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
        shadow.yOffset: 1
        border.width: 1
        border.color: Tessaro.ColorUtils.linearInterpolation(Tessaro.Theme.backgroundColor,
                                                             Tessaro.Theme.textColor,
                                                             Tessaro.Theme.frameContrast)
    }

    header: Tessaro.Heading {
        text: control.title
        level: 2
        visible: control.title !== ""
        elide: Text.ElideRight
        padding: Tessaro.Units.gridUnit
        bottomPadding: 0

        // An elided text whose width is set computes its natural width only when first
        // asked, and announces it while being asked: asked first inside the dialog's size
        // binding, that is a binding loop. Read from the start, it stays current.
        readonly property real __naturalWidth: implicitWidth
        // Qt 6.4 keeps an elided text's implicit width when its padding changes while the
        // padding fills its width, and announces the new one only once the text is widened:
        // by the dialog's size binding, a binding loop. Laid out once without eliding, it is
        // current at once.
        onPaddingChanged: {
            if (width <= leftPadding + rightPadding && elide !== Text.ElideNone) {
                var mode = elide
                elide = Text.ElideNone
                elide = mode
            }
        }
    }

    footer: DialogButtonBox {
        visible: count > 0

        // No surface of its own: the dialog's shows through. The line above the buttons
        // marks content that continues below what the dialog shows.
        background: Item {
            Loader {
                // (Qt 6.4 compiles a cast's result only as tested with "!!".)
                visible: !!(control.contentItem as T.Pane)
                         ? (control.contentItem as T.Pane).height < (control.contentItem as T.Pane).contentHeight
                         : !!(control.contentItem as Flickable)
                           && (control.contentItem as Flickable).height < (control.contentItem as Flickable).contentHeight
                active: visible
                width: parent.width
                anchors.top: parent.top

                sourceComponent: Tessaro.Separator {}
            }
        }
    }

    // The sheet fades out as long as the dialog does, so it is neither cut off nor gone first.
    T.Overlay.modal: Impl.OverlayModalBackground {
        exitDuration: Tessaro.Units.longDuration
    }
    T.Overlay.modeless: Impl.OverlayDimBackground {
        exitDuration: Tessaro.Units.longDuration
    }
}
