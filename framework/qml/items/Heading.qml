import QtQuick
import org.quarn.tessaro as Tessaro

// A title line: the theme's default font, larger the lower the level (1 largest, 5 the body size).
Text {
    id: heading

    property int level: 1

    function scaleFor(level: int): real {
        switch (level) {
        case 1: return 1.35
        case 2: return 1.2
        case 3: return 1.15
        case 4: return 1.1
        default: return 1.0
        }
    }

    readonly property font baseFont: Tessaro.Theme.defaultFont
    readonly property real headingScale: scaleFor(level)

    color: Tessaro.Theme.textColor
    linkColor: Tessaro.Theme.linkColor
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    textFormat: Text.AutoText
    font.family: baseFont.family
    font.weight: level <= 2 ? Font.DemiBold : Font.Normal
    // A font given in pixels counts 0.75 point per pixel (96 dpi).
    font.pointSize: (baseFont.pointSize > 0 ? baseFont.pointSize : Math.max(1, baseFont.pixelSize) * 0.75) * headingScale
}
