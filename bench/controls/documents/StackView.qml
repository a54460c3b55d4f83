import QtQuick
import QtQuick.Controls
StackView {}
