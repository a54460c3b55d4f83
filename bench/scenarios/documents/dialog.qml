import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
// A modal dialog with OK and Cancel opened and closed `count` times, after one uncounted opening;
// in the phase "nofade" the same without the fades of the dialog and of its modal sheet.
Item {
    id: root
    property int count: 50
    readonly property list<string> phases: ["warm", "openclose", "nofade"]

    function step(phase: string, i: int): bool {
        if (i >= (phase === "warm" ? 2 : 2 * root.count))
            return false
        if (phase === "nofade" && i === 0) {
            dialog.enter = null
            dialog.exit = null
            dialog.T.Overlay.modal = plainSheet
        }
        if (i % 2 === 0)
            dialog.open()
        else
            dialog.close()
        return true
    }

    Dialog {
        id: dialog
        anchors.centerIn: parent
        modal: true
        title: "Apply changes"
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label { text: "The settings have changed. Apply them now?" }
    }

    // The style's sheet colour, drawn at once.
    Component {
        id: plainSheet
        Rectangle { color: Qt.rgba(0, 0, 0, 0.4) }
    }
}
