import QtQuick
import QtQuick.Controls
ApplicationWindow {}
