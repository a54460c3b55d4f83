import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.VerticalHeaderView {
    id: control

    implicitWidth: contentWidth
    implicitHeight: syncView ? syncView.height : 0

    delegate: Impl.HeaderCell {}
}
