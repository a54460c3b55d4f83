import QtQuick
import QtQuick.Controls
// A closed menu of three items and a separator.
Menu {
    MenuItem { text: "One" }
    MenuItem { text: "Two"; checkable: true }
    MenuSeparator {}
    MenuItem { text: "Three" }
}
