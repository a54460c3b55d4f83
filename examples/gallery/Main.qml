import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro
import Gallery

// The gallery as an application: menu bar, tool bar, a drawer and a side list to choose a
// page, a stack of pages (the overview of every type first), a table with headers, dialogs.
ApplicationWindow {
    id: window
    width: 1400
    height: 1000
    visible: true
    title: "Solvane gallery"

    // The window colours follow the colour scheme, light or dark.
    Tessaro.Theme.colorSet: Tessaro.Theme.Window
    color: Tessaro.Theme.backgroundColor

    // Choosing a page from the list is not a step deeper: the chosen page takes the place of
    // the one shown at once, above the overview, which stays below it to come back to. What
    // the page left holds open in place (dialogs, menus, tool tips) closes as it is hidden.
    function showPage(name: string) {
        if (stack.depth > 1)
            stack.replace(typePage, { typeName: name }, StackView.Immediate)
        else
            stack.push(typePage, { typeName: name }, StackView.Immediate)
        pageList.currentIndex = GalleryPages.names.indexOf(name)
    }
    function showOverview() {
        stack.pop(null, StackView.Immediate)
        pageList.currentIndex = -1
    }

    menuBar: MenuBar {
        Menu {
            title: "&File"
            Action { text: "&Overview"; onTriggered: window.showOverview() }
            MenuSeparator {}
            Action { text: "&Quit"; onTriggered: Qt.quit() }
        }
        Menu {
            title: "&View"
            Action { text: "&Pages…"; onTriggered: drawer.open() }
            Action {
                text: "&Table"
                checkable: true
                checked: tablePane.visible
                onTriggered: tablePane.visible = !tablePane.visible
            }
        }
        Menu {
            title: "&Help"
            Action { text: "&About"; onTriggered: aboutDialog.open() }
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                text: "Pages"
                icon.name: "view-refresh"
                onClicked: drawer.open()
            }
            ToolButton {
                text: "Overview"
                icon.name: "arrow-left"
                enabled: stack.depth > 1
                onClicked: window.showOverview()
            }
            ToolSeparator {}
            Label {
                Layout.fillWidth: true
                text: stack.currentItem && stack.currentItem.typeName ? stack.currentItem.typeName
                                                                        : "All control types"
                elide: Text.ElideRight
            }
            ToolButton {
                text: "Ask"
                onClicked: questionDialog.open()
            }
        }
    }

    Drawer {
        id: drawer
        width: 260
        height: window.height
        ListView {
            anchors.fill: parent
            clip: true
            model: GalleryPages.names
            delegate: ItemDelegate {
                required property string modelData
                width: ListView.view.width
                text: modelData
                onClicked: {
                    window.showPage(modelData)
                    drawer.close()
                }
            }
        }
    }

    SplitView {
        anchors.fill: parent

        ListView {
            id: pageList
            SplitView.preferredWidth: 200
            clip: true
            currentIndex: -1
            model: GalleryPages.names
            delegate: ItemDelegate {
                required property string modelData
                required property int index
                width: ListView.view.width
                text: modelData
                highlighted: ListView.isCurrentItem
                onClicked: window.showPage(modelData)
            }
        }

        StackView {
            id: stack
            SplitView.fillWidth: true
            clip: true
            initialItem: overview
        }

        Frame {
            id: tablePane
            SplitView.preferredWidth: 360

            ColumnLayout {
                anchors.fill: parent
                GroupBox {
                    title: "Files"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    GridLayout {
                        anchors.fill: parent
                        columns: 2
                        columnSpacing: 0
                        rowSpacing: 0
                        Item { implicitWidth: rowHeader.implicitWidth; implicitHeight: columnHeader.implicitHeight }
                        HorizontalHeaderView {
                            id: columnHeader
                            Layout.fillWidth: true
                            syncView: table
                            clip: true
                        }
                        VerticalHeaderView {
                            id: rowHeader
                            Layout.fillHeight: true
                            syncView: table
                            clip: true
                        }
                        TableView {
                            id: table
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            model: FileTableModel {}
                            delegate: Label {
                                required property string display
                                padding: 6
                                text: display
                            }
                        }
                    }
                }
            }
        }
    }

    // The overview: every type's page, one after the other.
    Component {
        id: overview
        ScrollView {
            id: scroller
            contentWidth: availableWidth

            Flow {
                width: scroller.availableWidth
                padding: 12
                spacing: 16

                Label {
                    visible: GalleryPages.names.length === 0
                    text: "The style has no control types yet."
                }

                Repeater {
                    model: GalleryPages.names
                    delegate: Column {
                        required property string modelData
                        spacing: 6

                        Label {
                            text: parent.modelData
                            font.bold: true
                        }
                        Loader {
                            source: "pages/" + parent.modelData + "Page.qml"
                        }
                    }
                }
            }
        }
    }

    // One type's page on its own.
    Component {
        id: typePage
        Pane {
            id: typePane
            property string typeName
            Loader {
                source: "pages/" + typePane.typeName + "Page.qml"
            }
        }
    }

    Dialog {
        id: aboutDialog
        anchors.centerIn: parent
        modal: true
        title: "About the gallery"
        standardButtons: Dialog.Ok
        Label { text: "Every control type of the Solvane style, in the colours of the scheme." }
    }

    Dialog {
        id: questionDialog
        anchors.centerIn: parent
        modal: true
        title: "Keep the changes?"
        standardButtons: Dialog.Save | Dialog.Discard | Dialog.Cancel
        Label { text: "The page has changes that are not saved." }
    }
}
