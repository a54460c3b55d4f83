import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.ToolTip {
    id: control

    // About two and a half inches of the screen: the width a tool tip's first line may take.
    property real __preferredWidth: Screen.pixelDensity * 63.5 * Screen.devicePixelRatio

    Tessaro.Theme.colorSet: 4 // Tooltip, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    // As wide as the first line of the text laid out at the preferred width, rounded up so
    // that a line that fits is never wrapped or cut; the lines below wrap within it. An
    // application's own content item (the label then leaves the tool tip) keeps its own
    // width.
    contentWidth: tipLabel.parent ? Math.ceil(contentWidthSource.contentWidth) + 1 : implicitContentWidth

    padding: Tessaro.Units.mediumSpacing
    horizontalPadding: Impl.Units.mediumHorizontalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Centred above the item it describes (after the implicit size it reads), and above the
    // other pop-ups of the window.
    x: parent ? Math.round((parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - Tessaro.Units.smallSpacing
    z: Impl.Units.overlayZ

    // Distinct flags: their sum is their union, and unlike "|" it compiles.
    closePolicy: T.Popup.CloseOnEscape + T.Popup.CloseOnPressOutsideParent
                 + T.Popup.CloseOnReleaseOutsideParent

    delay: Tessaro.Units.toolTipDelay

    enter: Transition {
        OpacityAnimator {
            from: 0
            to: 1
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        OpacityAnimator {
            from: 1
            to: 0
            duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            easing.type: Easing.InCubic
        }
    }

    // The root measures through the ids below, so the label is built at once rather than
    // deferred; an application's own item replaces it.
    // qmllint disable deferred-property-id
    contentItem: Label {
        id: tipLabel

        text: control.text
        font: control.font
        wrapMode: Text.WordWrap

        // Lays the text out as the label would at the preferred width, keeping one line;
        // in the label's format, so that rich text is measured as it is painted.
        Text {
            id: contentWidthSource

            visible: false
            width: control.__preferredWidth
            maximumLineCount: 1
            text: tipLabel.text
            font: tipLabel.font
            wrapMode: tipLabel.wrapMode
            renderType: tipLabel.renderType
            horizontalAlignment: tipLabel.horizontalAlignment
            verticalAlignment: tipLabel.verticalAlignment
            elide: tipLabel.elide
            fontSizeMode: tipLabel.fontSizeMode
            lineHeight: tipLabel.lineHeight
            lineHeightMode: tipLabel.lineHeightMode
            minimumPixelSize: tipLabel.minimumPixelSize
            minimumPointSize: tipLabel.minimumPointSize
            style: tipLabel.style
            textFormat: tipLabel.textFormat
        }
    }

    // qmllint enable deferred-property-id
    background: Impl.StandardRectangle {
        radius: Impl.Units.smallRadius
        implicitHeight: Impl.Units.mediumControlHeight
        implicitWidth: implicitHeight
        color: Tessaro.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()

        // Its parent is this surface.
        Impl.LargeShadow {
            radius: (parent as Rectangle).radius
        }
    }

    T.Overlay.modal: Impl.OverlayModalBackground {}
    T.Overlay.modeless: Impl.OverlayDimBackground {}
}
