import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
// A settings page: built once to warm up, built again (counted), then its font changed.
Item {
    id: root
    property int count: 1
    readonly property list<string> phases: ["warm", "build", "font"]
    property Page page

    function step(phase: string, i: int): bool {
        if (i > 0)
            return false
        if (phase === "warm") {
            form.createObject(root).destroy()
        } else if (phase === "build") {
            root.page = form.createObject(root) as Page
        } else if (phase === "font") {
            root.page.font.pixelSize = 17
        }
        return true
    }

    Component {
        id: form
        Page {
            anchors.fill: parent
            title: "Settings"
            GridLayout {
                anchors.fill: parent
                anchors.margins: 12
                columns: 2
                Label { text: "Name" }
                TextField { Layout.fillWidth: true; placeholderText: "Your name" }
                Label { text: "Email" }
                TextField { Layout.fillWidth: true; text: "someone@example.org" }
                Label { text: "Country" }
                ComboBox { Layout.fillWidth: true; model: ["Norway", "Sweden", "Denmark", "Finland"] }
                Label { text: "Language" }
                ComboBox { Layout.fillWidth: true; model: ["English", "Norwegian"] }
                Label { text: "Notifications" }
                ColumnLayout {
                    CheckBox { text: "Email"; checked: true }
                    CheckBox { text: "Messages" }
                }
                Label { text: "Behaviour" }
                ColumnLayout {
                    Switch { text: "Start at login" }
                    Switch { text: "Dark mode"; checked: true }
                }
                Label { text: "Volume" }
                Slider { Layout.fillWidth: true; value: 0.4 }
                Label { text: "Brightness" }
                Slider { Layout.fillWidth: true; value: 0.7 }
                Label { text: "Copies" }
                SpinBox { value: 2 }
                Label { text: "Timeout" }
                SpinBox { value: 30; to: 600 }
                Item { Layout.fillHeight: true }
                RowLayout {
                    Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                    Button { text: "Cancel" }
                    Button { text: "Apply" }
                    Button { text: "OK"; highlighted: true }
                }
            }
        }
    }
}
