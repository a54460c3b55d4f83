import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// SwipeView: one page at a time, swiped or chosen.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "three pages" }
    ColumnLayout {
        SwipeView {
            id: swipe
            Layout.preferredWidth: 320
            Layout.preferredHeight: 100
            clip: true
            Repeater {
                model: ["First", "Second", "Third"]
                Pane {
                    id: swipePage
                    required property string modelData
                    // The label's parent is the pane's content item: the page is named by id.
                    Label { anchors.centerIn: parent; text: swipePage.modelData + " page" }
                }
            }
        }
        RowLayout {
            Button { text: "Previous"; enabled: swipe.currentIndex > 0; onClicked: swipe.decrementCurrentIndex() }
            Button { text: "Next"; enabled: swipe.currentIndex < swipe.count - 1; onClicked: swipe.incrementCurrentIndex() }
        }
    }
}
