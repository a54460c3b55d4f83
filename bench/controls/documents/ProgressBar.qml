import QtQuick
import QtQuick.Controls
ProgressBar { value: 0.5 }
