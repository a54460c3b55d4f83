#pragma once

#include "cornerrectangle.h"

// The plain rectangle of the style: no border unless asked for, border widths kept as given
// under fractional scaling, and a radius per corner (topLeftRadius ... bottomRightRadius).
// Native: it is the base of most pieces, where a document level per rectangle adds up.
class StandardRectangle : public CornerRectangle
{
    Q_OBJECT
    QML_ELEMENT
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
    // The border is made when first asked for, with its width 0: most rectangles have none,
    // and a pen made for each would cost them a fifth more.
    Q_PROPERTY(QQuickPen *border READ border CONSTANT)
#endif

public:
    explicit StandardRectangle(QQuickItem *parent = nullptr);

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
    QQuickPen *border();

private:
    bool m_borderMade = false;
#endif
};
