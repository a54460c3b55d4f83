import QtQml
import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.guiaddons as GuiAddons

T.ApplicationWindow {
    id: window

    Tessaro.Theme.colorSet: 1 // Window, as a number: see CONTRIBUTING
    color: Tessaro.Theme.backgroundColor

    // Carries the header colour set for the status bar, whatever the header itself uses.
    Item {
        id: headerColor

        Tessaro.Theme.colorSet: 6 // Header, as a number: see CONTRIBUTING
        Tessaro.Theme.inherit: false

        Binding {
            target: GuiAddons.WindowInsetsController
            property: "statusBarBackgroundColor"
            value: headerColor.Tessaro.Theme.backgroundColor
        }
    }

    // The footer's colours, or the window's without one.
    Binding {
        target: GuiAddons.WindowInsetsController
        property: "navigationBarBackgroundColor"
        value: window.footer ? window.footer.Tessaro.Theme.backgroundColor : window.Tessaro.Theme.backgroundColor
    }
}
