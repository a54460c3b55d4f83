/*
 * Reports the declared decoration size as the loader's implicit size whenever no item is loaded;
 * while one is loaded, sizing is left to the base Loader.
 */
#include "decorationloader.h"

DecorationLoader::DecorationLoader(QQuickItem *parent)
    : QQuickLoader(parent)
{
    // Without this, unloading would leave the last item's size in place.
    connect(this, &QQuickLoader::itemChanged, this, &DecorationLoader::reportEmptySize);
}

void DecorationLoader::setDecorationImplicitWidth(qreal width)
{
    if (width == m_decorationImplicitWidth)
        return;
    m_decorationImplicitWidth = width;
    reportEmptySize();
    emit decorationImplicitWidthChanged();
}

void DecorationLoader::setDecorationImplicitHeight(qreal height)
{
    if (height == m_decorationImplicitHeight)
        return;
    m_decorationImplicitHeight = height;
    reportEmptySize();
    emit decorationImplicitHeightChanged();
}

void DecorationLoader::reportEmptySize()
{
    if (!item())
        setImplicitSize(m_decorationImplicitWidth, m_decorationImplicitHeight);
}
