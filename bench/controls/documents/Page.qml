import QtQuick
import QtQuick.Controls
Page {}
