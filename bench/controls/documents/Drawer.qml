import QtQuick
import QtQuick.Controls
Drawer {
    width: 200
    height: 400
}
