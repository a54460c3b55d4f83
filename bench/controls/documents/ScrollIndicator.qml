import QtQuick
import QtQuick.Controls
ScrollIndicator { size: 0.5 }
