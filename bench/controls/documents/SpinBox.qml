import QtQuick
import QtQuick.Controls
SpinBox { value: 5 }
