import QtQuick
import QtQuick.Controls
// A modal dialog with OK and Cancel opened and closed `count` times, after one uncounted opening.
Item {
    id: root
    property int count: 50
    readonly property list<string> phases: ["warm", "openclose"]

    function step(phase: string, i: int): bool {
        if (i >= (phase === "warm" ? 2 : 2 * root.count))
            return false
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
}
