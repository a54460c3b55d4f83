import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T

// Content of the tumbler: its model's items along a vertical line through the middle, half a
// slot beyond each end of the visible slots, so the items at both ends enter and leave the
// view half shown.
TumblerView {
    id: view

    property T.Tumbler control
    property real delegateHeight: control.availableHeight / control.visibleItemCount

    implicitWidth: 60
    implicitHeight: 200
    model: control.model
    delegate: control.delegate
    path: Path {
        startX: view.width / 2
        startY: -view.delegateHeight / 2

        PathLine {
            x: view.width / 2
            y: (view.control.visibleItemCount + 1) * view.delegateHeight - view.delegateHeight / 2
        }
    }
}
