import QtQuick
import QtQuick.Controls
ToolSeparator {}
