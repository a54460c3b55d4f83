import QtQuick
import QtQuick.Controls
Control {}
