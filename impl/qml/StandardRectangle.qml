import QtQuick
import org.quarn.solvane.impl as Impl

// The plain rectangle of both modules: no border until its user sets a width, and border
// widths kept as given under fractional scaling, so every edge, curved corners included, is
// drawn equally wide. The base is Qt Quick's Rectangle with a radius per corner added where
// Qt has none (before 6.7).
Impl.CornerRectangle {
    border.width: 0
    border.pixelAligned: false
}
