import QtQuick.Controls
ButtonGroup {}
