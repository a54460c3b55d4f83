#include "decorationloader.h"

DecorationLoader::DecorationLoader(QQuickItem *parent)
    : QQuickLoader(parent)
{
    connect(this, &QQuickLoader::itemChanged, this, [this] {
        if (!item())
            setImplicitSize(0, 0);
    });
}
