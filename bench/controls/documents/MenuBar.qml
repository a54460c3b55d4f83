import QtQuick
import QtQuick.Controls
// A bar with one entry; its menu, closed, counts too.
MenuBar {
    Menu { title: "File" }
}
