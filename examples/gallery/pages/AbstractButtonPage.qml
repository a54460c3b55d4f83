import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// AbstractButton in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "bare base with its own visuals" }
    AbstractButton {
        id: bare
        // The face and the label's text from one colour set, so they read in every scheme.
        Tessaro.Theme.colorSet: Tessaro.Theme.Button
        text: "Custom"
        padding: 6
        contentItem: Label { text: bare.text }
        background: Rectangle {
            color: bare.down ? bare.Tessaro.Theme.backgroundColor : bare.Tessaro.Theme.alternateBackgroundColor
            radius: 3
        }
    }
}
