import QtQuick
import QtQuick.Controls
ScrollView {
    width: 100
    height: 100
    Item { implicitWidth: 200; implicitHeight: 200 }
}
