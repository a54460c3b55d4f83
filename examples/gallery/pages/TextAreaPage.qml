import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// TextArea in its states.
GridLayout {
    columns: 4
    columnSpacing: 12
    rowSpacing: 8

    TextArea { text: "Normal\nSecond line" }
    TextArea { placeholderText: "Placeholder" }
    TextArea { text: "Disabled"; enabled: false }
    TextArea { text: "Read-only"; readOnly: true }

    TextArea { text: "Selected text"; Component.onCompleted: select(0, 8) }
    TextArea { text: "Right to left"; LayoutMirroring.enabled: true }
    TextArea { text: "Wrapped text that goes on for longer than one line"; wrapMode: TextEdit.Wrap; Layout.preferredWidth: 200 }
}
