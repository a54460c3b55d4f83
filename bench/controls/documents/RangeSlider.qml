import QtQuick
import QtQuick.Controls
RangeSlider { first.value: 0.25; second.value: 0.75 }
