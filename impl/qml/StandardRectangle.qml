import QtQuick
import org.quarn.solvane.impl as Impl

// The plain rectangle of the style: no border unless asked for, border widths kept as given
// under fractional scaling, and a radius per corner (topLeftRadius ... bottomRightRadius).
Impl.CornerRectangle {
    border.width: 0
    border.pixelAligned: false
}
