import QtQuick
import QtQuick.Controls
Container {}
