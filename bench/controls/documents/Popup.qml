import QtQuick
import QtQuick.Controls
Popup { Item { implicitWidth: 100; implicitHeight: 40 } }
