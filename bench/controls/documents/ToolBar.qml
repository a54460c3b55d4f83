import QtQuick
import QtQuick.Controls
ToolBar {}
