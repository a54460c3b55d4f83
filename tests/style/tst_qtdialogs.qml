import QtQuick
import QtTest
import SolvaneTest

// Qt's own dialogs (QtQuick.Dialogs) drawn with the style's controls, in an application
// that exits while a dialog is open: the window hides the dialog's popup as it is destroyed,
// which lays out the dialog's views and bars once more after their documents are gone.
// Nothing of the style may warn then.
TestCase {
    name: "QtDialogs"
    when: windowShown

    function application(dialog: string, closeFirst: bool): string {
        return `
            import QtQuick
            import QtQuick.Controls
            import QtQuick.Dialogs
            ApplicationWindow {
                width: 800
                height: 600
                visible: true
                ${dialog} { id: dialog }
                Component.onCompleted: {
                    dialog.open()
                    if (${closeFirst})
                        dialog.close()
                }
            }`
    }

    function test_exitWithDialog_data() {
        return [
            { tag: "FileDialog open", dialog: "FileDialog", closeFirst: false },
            { tag: "FileDialog closed", dialog: "FileDialog", closeFirst: true },
            { tag: "ColorDialog open", dialog: "ColorDialog", closeFirst: false },
            // Qt's own font dialog content warns on its own at exit (not the style's).
            { tag: "FontDialog open", dialog: "FontDialog", closeFirst: false, qtWarns: true },
        ]
    }
    function test_exitWithDialog(data) {
        let warnings = SolvaneTest.warningsOfApplication(application(data.dialog, data.closeFirst))
        if (data.qtWarns)
            warnings = warnings.filter(w => !w.startsWith("qrc:/qt-project.org/imports/QtQuick/Dialogs/"))
        compare(warnings.join("\n"), "")
    }
}
