import QtQuick
import QtQuick.Controls
ComboBox { model: ["One", "Two", "Three"] }
