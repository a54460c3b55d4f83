import QtQuick
import org.quarn.solvane.impl as Impl

// The plain rectangle of both modules: no border until its user sets a width (border.width
// 0), and border widths kept as given under fractional scaling (border.pixelAligned false),
// so every edge, curved corners included, is drawn equally wide. The base is Qt Quick's
// Rectangle with a radius per corner added where Qt has none (before 6.7); its border starts
// with these two settings and is made only when first asked for, so they are not written
// again here: most rectangles never draw a border, and a pen made for each would cost it a
// fifth more.
Impl.CornerRectangle {
}
