import QtQuick
import QtQuick.Controls
ToolTip { text: "Tool tip text" }
