import QtQuick
import QtQuick.Controls
SwipeView {
    Item {}
    Item {}
}
