import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Gallery

// ComboBox: plain, editable, flat, disabled, a long list that scrolls, sized to its widest
// text, and right to left. The mouse wheel steps through the items.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "plain" }
    ComboBox { model: ["Apples", "Bananas", "Cherries"] }
    Label { text: "editable" }
    ComboBox { editable: true; model: ["Red", "Green", "Blue"] }
    Label { text: "flat" }
    ComboBox { flat: true; model: ["One", "Two", "Three"] }
    Label { text: "disabled" }
    ComboBox { enabled: false; model: ["Unavailable"] }
    Label { text: "long list" }
    ComboBox { model: 60 }
    Label { text: "widest text" }
    ComboBox {
        implicitContentWidthPolicy: ComboBox.WidestText
        model: ["S", "Medium", "The widest entry of all"]
    }
    Label { text: "object model" }
    ComboBox {
        textRole: "name"
        valueRole: "code"
        model: [{ name: "Norway", code: "no" }, { name: "Portugal", code: "pt" }, { name: "Japan", code: "jp" }]
    }
    Label { text: "right to left" }
    ComboBox {
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
        editable: true
        model: ["أحمر", "أخضر", "أزرق"]
    }
    Label { text: "open" }
    // The list's place below the box: the list is held open while the place is in view.
    Item {
        id: openPlace
        implicitWidth: Math.max(openBox.implicitWidth, openBox.popup.implicitWidth)
        implicitHeight: openBox.implicitHeight + openBox.popup.implicitHeight
        InView { id: openInView; item: openPlace; windowMargin: openBox.popup.margins }
        ComboBox {
            id: openBox
            model: ["Highlighted row", "Second row", "Third row"]
            // Below every pop-up a user opens (a dialog's or the drawer's dimming covers it),
            // and gone at once when its place leaves the view.
            Component.onCompleted: {
                popup.closePolicy = Popup.NoAutoClose
                popup.z = -1
                popup.exit = null
                popup.visible = Qt.binding(() => openInView.shown)
            }
        }
    }
}
