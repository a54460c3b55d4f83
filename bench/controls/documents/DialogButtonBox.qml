import QtQuick
import QtQuick.Controls
DialogButtonBox { standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }
