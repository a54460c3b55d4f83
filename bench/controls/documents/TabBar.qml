import QtQuick
import QtQuick.Controls
TabBar {}
