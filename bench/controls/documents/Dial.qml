import QtQuick
import QtQuick.Controls
Dial { value: 0.5 }
