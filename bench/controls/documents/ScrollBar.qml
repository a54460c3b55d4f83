import QtQuick
import QtQuick.Controls
ScrollBar { size: 0.5 }
