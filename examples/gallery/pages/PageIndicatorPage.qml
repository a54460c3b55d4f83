import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// PageIndicator: the current page's dot stands out; the interactive one follows clicks.
GridLayout {
    columns: 3
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "first page" }
    Label { text: "interactive" }
    Label { text: "disabled" }

    PageIndicator { count: 5; currentIndex: 0 }
    PageIndicator { count: 5; currentIndex: 2; interactive: true }
    PageIndicator { count: 3; currentIndex: 1; enabled: false }
}
