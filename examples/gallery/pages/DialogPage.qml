import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Dialog: a message, a form, every standard button set; shown in place (modeless), and
// modal ones opened from buttons.
GridLayout {
    columns: 3
    columnSpacing: 12
    rowSpacing: 8

    component Slot: Item {
        implicitWidth: 320
        implicitHeight: 190
    }
    // Open in place while the page is shown; closed while it is hidden (another page
    // chosen), as a pop-up is drawn over whatever the window shows.
    component InPlace: Dialog {
        modal: false
        dim: false
        closePolicy: Popup.NoAutoClose
        visible: !!parent && parent.visible
        enter: null
        exit: null
        onClosed: if (parent && parent.visible) open()
    }

    Label { text: "message" }
    Label { text: "with a form" }
    Label { text: "overflowing list" }

    Slot {
        InPlace {
            width: 300
            title: "Delete the file?"
            standardButtons: Dialog.Yes | Dialog.No
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "The file \"report.txt\" will be deleted for good."
            }
        }
    }
    Slot {
        InPlace {
            width: 300
            title: "Sign in"
            standardButtons: Dialog.Ok | Dialog.Cancel
            GridLayout {
                columns: 2
                Label { text: "Name" }
                TextField { Layout.fillWidth: true }
                Label { text: "Password" }
                TextField { Layout.fillWidth: true; echoMode: TextInput.Password }
            }
        }
    }
    Slot {
        InPlace {
            width: 300
            height: 180
            title: "Pick one"
            standardButtons: Dialog.Close
            contentItem: ListView {
                clip: true
                model: 20
                delegate: ItemDelegate { width: ListView.view.width; text: "Row " + index }
            }
        }
    }

    Label { text: "button sets"; Layout.columnSpan: 3 }
    Column {
        Layout.columnSpan: 3
        spacing: 4
        Repeater {
            model: [
                Dialog.Ok,
                Dialog.Ok | Dialog.Cancel,
                Dialog.Yes | Dialog.No,
                Dialog.YesToAll | Dialog.NoToAll | Dialog.Abort,
                Dialog.Save | Dialog.SaveAll | Dialog.Discard | Dialog.Cancel,
                Dialog.Open | Dialog.Close | Dialog.Help,
                Dialog.Apply | Dialog.Reset | Dialog.RestoreDefaults,
                Dialog.Retry | Dialog.Ignore,
            ]
            DialogButtonBox {
                required property int modelData
                width: 900
                standardButtons: modelData
            }
        }
    }

    Label { text: "modal and modeless" }
    Row {
        Layout.columnSpan: 2
        spacing: 8
        Button { text: "Modal…"; onClicked: modalDialog.open() }
        Button { text: "Modeless, dimming…"; onClicked: modelessDialog.open() }
    }
    Dialog {
        id: modalDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: "Modal"
        standardButtons: Dialog.Ok
        Label { text: "Everything else waits." }
    }
    Dialog {
        id: modelessDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        dim: true
        title: "Modeless"
        standardButtons: Dialog.Close
        Label { text: "The window behind is dimmed but usable." }
    }
}
