import QtQuick
import QtQuick.Controls
PageIndicator { count: 3 }
