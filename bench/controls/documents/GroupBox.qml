import QtQuick
import QtQuick.Controls
GroupBox { title: "Title" }
