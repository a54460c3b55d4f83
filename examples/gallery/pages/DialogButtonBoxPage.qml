import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// DialogButtonBox on its own: opaque, buttons cut to their share in a narrow box.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "standalone" }
    DialogButtonBox {
        Layout.preferredWidth: 400
        standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel
    }
    Label { text: "narrow" }
    DialogButtonBox {
        Layout.preferredWidth: 200
        standardButtons: DialogButtonBox.Save | DialogButtonBox.Discard | DialogButtonBox.Cancel
    }
    Label { text: "added button" }
    DialogButtonBox {
        Layout.preferredWidth: 400
        standardButtons: DialogButtonBox.Close
        Button {
            text: "Details"
            DialogButtonBox.buttonRole: DialogButtonBox.ActionRole
        }
    }
}
