import QtQuick
import QtQuick.Templates as T
import org.quarn.solvane.impl as Impl

T.HorizontalHeaderView {
    id: control

    implicitWidth: syncView ? syncView.width : 0
    implicitHeight: contentHeight

    delegate: Impl.HeaderCell {}
}
