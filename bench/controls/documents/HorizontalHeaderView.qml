import QtQuick
import QtQuick.Controls
HorizontalHeaderView {
    width: 300
    height: 40
    model: ["One", "Two", "Three"]
    textRole: ""
}
