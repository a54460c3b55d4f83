import QtQuick
import QtQuick.Controls
Frame {}
