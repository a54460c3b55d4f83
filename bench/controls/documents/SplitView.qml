import QtQuick
import QtQuick.Controls
SplitView {
    width: 200
    height: 100
    Item {}
    Item {}
}
