import QtQuick
import QtQuick.Controls
Slider { value: 0.5 }
