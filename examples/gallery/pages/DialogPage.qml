import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// Dialog: a message, a form, every standard button set; shown in place (modeless), and
// modal ones opened from buttons.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    // The place of a dialog shown in place.
    component Slot: Item {
        implicitWidth: 320
        implicitHeight: 190
    }
    // Open in place while its slot is in view (a pop-up is drawn over the whole window,
    // whatever lies there); closed while the page is hidden (another page chosen) or
    // scrolled away. Below every pop-up a user opens.
    component InPlace: Dialog {
        id: inPlace
        InView { id: inView; item: inPlace.parent; windowMargin: inPlace.margins }
        modal: false
        dim: false
        z: -1
        closePolicy: Popup.NoAutoClose
        visible: inView.shown
        enter: null
        exit: null
        onClosed: if (inView.shown) open()
    }

    Label { text: "message" }
    Label { text: "with a form" }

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

    Label { text: "overflowing list" }
    Label { text: "modal and modeless" }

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
    Column {
        Layout.alignment: Qt.AlignTop
        spacing: 8
        Button { text: "Modal…"; onClicked: modalDialog.open() }
        Button { text: "Modeless, dimming…"; onClicked: modelessDialog.open() }
    }

    Label { text: "button sets"; Layout.columnSpan: 2 }
    // Each set as wide as the page: the box places its buttons.
    ColumnLayout {
        Layout.columnSpan: 2
        Layout.fillWidth: true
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
                Layout.fillWidth: true
                standardButtons: modelData
            }
        }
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
