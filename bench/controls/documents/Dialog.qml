import QtQuick
import QtQuick.Controls
Dialog {
    title: "Title"
    standardButtons: Dialog.Ok | Dialog.Cancel
}
