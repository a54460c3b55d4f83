import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import org.quarn.tessaro as Tessaro

ApplicationWindow {
    id: window
    width: 1400
    height: 1000
    visible: true
    title: "Solvane gallery"

    // The window colours follow the colour scheme, light or dark.
    Tessaro.Theme.colorSet: Tessaro.Theme.Window
    color: Tessaro.Theme.backgroundColor

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        Flow {
            width: scroller.availableWidth
            padding: 12
            spacing: 16

            Label {
                visible: galleryPages.length === 0
                text: "The style has no control types yet."
            }

            Repeater {
                model: galleryPages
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
