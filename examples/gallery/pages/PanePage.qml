import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

// Pane: padded, filled with the colour set around it.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "in the window" }
    Pane {
        Label { text: "A pane in the window's colours" }
    }
    Label { text: "in a View set" }
    Item {
        implicitWidth: viewPane.implicitWidth
        implicitHeight: viewPane.implicitHeight
        Tessaro.Theme.colorSet: Tessaro.Theme.View
        Tessaro.Theme.inherit: false
        Pane {
            id: viewPane
            Label { text: "A pane in the view's colours" }
        }
    }
}
