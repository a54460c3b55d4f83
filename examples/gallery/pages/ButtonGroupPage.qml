import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// ButtonGroup in its states. Hover and keyboard focus show on the live controls.
GridLayout {
    columns: 2
    columnSpacing: 12
    rowSpacing: 8

    Label { text: "exclusive group, segmented" }
    Row {
        spacing: 0
        ButtonGroup { id: group }
        Button { text: "Day"; checkable: true; checked: true; ButtonGroup.group: group }
        Button { text: "Week"; checkable: true; ButtonGroup.group: group }
        Button { text: "Month"; checkable: true; ButtonGroup.group: group }
    }
    Label { text: "with spacing: all corners square" }
    Row {
        spacing: 6
        ButtonGroup { id: spaced }
        Button { text: "One"; checkable: true; ButtonGroup.group: spaced }
        Button { text: "Two"; checkable: true; ButtonGroup.group: spaced }
    }
}
