import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

// Cut, Copy and Paste over the selection of a text control, for touch input. The pop-up
// and its buttons exist only while the text control shows the bar.
Loader {
    id: root

    property Item target: null

    // Shown and hidden by the text control; shown by the reactions below.
    visible: false
    active: visible

    Connections {
        target: root.target

        function onPressAndHold() {
            if (Tessaro.Settings.tabletMode)
                root.visible = true
        }
        function onSelectByMouseChanged() {
            if (root.target.selectByMouse)
                root.visible = true
        }
    }

    sourceComponent: Popup {
        id: popup

        // Centred between the selection's two ends, one descent above its anchor line
        // (input-method rectangles and the overlay both use window coordinates).
        readonly property real xAlignHCenter: Math.round(Qt.inputMethod.anchorRectangle.x
            + (Qt.inputMethod.cursorRectangle.x - Qt.inputMethod.anchorRectangle.x - width) / 2)
        readonly property real yAlignOver: Math.round(Qt.inputMethod.anchorRectangle.y - height - fontMetrics.descent)

        parent: root.T.Overlay.overlay
        margins: Impl.Units.verySmallSpacing
        padding: Tessaro.Units.smallSpacing
        x: xAlignHCenter
        y: yAlignOver
        // Above other pop-ups of the window, which may hold text controls themselves.
        z: Impl.Units.overlayZ

        FontMetrics {
            id: fontMetrics
            font: root.target ? root.target.font : Qt.application.font
        }

        // Neither the buttons nor the pop-up take focus: the text control keeps its
        // selection, which the actions apply to.
        contentItem: RowLayout {
            spacing: Tessaro.Units.smallSpacing

            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-cut"
                text: qsTr("Cut", "@action:inmenu Text editor action")
                // Hidden text (passwords) is neither cut nor copied; read-only text stays.
                visible: root.target !== null && root.target.selectedText.length > 0
                    && (!("echoMode" in root.target) || root.target.echoMode === TextInput.Normal)
                    && root.target.readOnly !== true
                onClicked: {
                    root.target.cut()
                    popup.close()
                }
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-copy"
                text: qsTr("Copy", "@action:inmenu Text editor action")
                visible: root.target !== null && root.target.selectedText.length > 0
                    && (!("echoMode" in root.target) || root.target.echoMode === TextInput.Normal)
                onClicked: {
                    root.target.copy()
                    popup.close()
                }
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-paste"
                text: qsTr("Paste", "@action:inmenu Text editor action")
                visible: root.target !== null && root.target.canPaste
                onClicked: {
                    root.target.paste()
                    popup.close()
                }
            }
        }
    }
}
