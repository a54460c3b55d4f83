import QtQuick
import QtQuick.Controls
VerticalHeaderView {
    width: 80
    height: 150
    model: ["One", "Two", "Three"]
    textRole: ""
}
