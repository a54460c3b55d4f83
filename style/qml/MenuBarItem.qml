import QtQuick
import QtQuick.Templates as T
import org.quarn.tessaro as Tessaro
import org.quarn.solvane.impl as Impl

T.MenuBarItem {
    id: controlRoot

    topPadding: Tessaro.Units.smallSpacing
    bottomPadding: Tessaro.Units.smallSpacing
    leftPadding: Tessaro.Units.largeSpacing
    rightPadding: Tessaro.Units.largeSpacing
    hoverEnabled: true

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      implicitContentHeight + topPadding + bottomPadding),
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tessaro.MnemonicData.enabled: enabled && visible
    Tessaro.MnemonicData.controlType: Tessaro.MnemonicData.MenuItem
    Tessaro.MnemonicData.label: text

    // The bar opens the entry's menu on a click.
    Impl.MnemonicShortcut {}

    contentItem: Label {
        text: controlRoot.Tessaro.MnemonicData.richTextLabel
        font: controlRoot.font
        // The state the block shows: a hovered entry that the keys left keeps the bar's text.
        color: controlRoot.highlighted && !controlRoot.pressed ? Tessaro.Theme.highlightedTextColor
                                                               : Tessaro.Theme.textColor
        elide: Text.ElideRight
        visible: controlRoot.text !== ""
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Impl.StandardRectangle {
        implicitWidth: 40
        implicitHeight: Tessaro.Units.gridUnit + 2 * Tessaro.Units.smallSpacing
        color: Tessaro.Theme.highlightColor
        opacity: controlRoot.down || controlRoot.highlighted ? 0.7 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Impl.Units.duration(Tessaro.Units.shortDuration)
            }
        }
    }
}
