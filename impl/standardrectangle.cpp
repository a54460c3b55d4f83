/*
 * Gives the border width 0 without pixel alignment: before Qt 6.7 on first access, from 6.7 on in
 * the constructor.
 */
#include "standardrectangle.h"

namespace {

// A border colour alone draws nothing: the width stays 0 until set.
void settle(QQuickPen *pen)
{
    pen->setWidth(0);
    pen->setPixelAligned(false);
}

} // namespace

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)

StandardRectangle::StandardRectangle(QQuickItem *parent)
    : CornerRectangle(parent)
{
}

QQuickPen *StandardRectangle::border()
{
    QQuickPen *pen = QQuickRectangle::border();
    // The flag keeps a later call from undoing widths set after the first.
    if (!m_borderMade) {
        m_borderMade = true;
        settle(pen);
    }
    return pen;
}

#else

StandardRectangle::StandardRectangle(QQuickItem *parent)
    : CornerRectangle(parent)
{
    settle(QQuickRectangle::border());
}

#endif
