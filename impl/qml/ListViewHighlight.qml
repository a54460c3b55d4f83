import QtQuick
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

Impl.StandardRectangle {
    id: root

    property int currentIndex: -1
    property int count: 0
    property bool alwaysCurveCorners: false

    // An empty list counts row 0 as its last.
    readonly property real topRadius: alwaysCurveCorners || currentIndex === 0 ? Impl.Units.smallRadius : 0
    readonly property real bottomRadius: alwaysCurveCorners || currentIndex === Math.max(count - 1, 0)
        ? Impl.Units.smallRadius : 0

    Tessaro.Theme.colorSet: 3 // Selection, as a number: see CONTRIBUTING
    Tessaro.Theme.inherit: false

    topLeftRadius: topRadius
    topRightRadius: topRadius
    bottomLeftRadius: bottomRadius
    bottomRightRadius: bottomRadius

    color: Tessaro.Theme.alternateBackgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Tessaro.Theme.focusColor
}
