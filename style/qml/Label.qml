import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro

// Text and links in the colours of the set in force where the label sits.
T.Label {
    id: control

    color: Tessaro.Theme.textColor
    linkColor: Tessaro.Theme.linkColor
}
