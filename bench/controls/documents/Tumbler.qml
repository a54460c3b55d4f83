import QtQuick
import QtQuick.Controls
Tumbler { model: 5 }
