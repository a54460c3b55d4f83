// The maker's icon-theme library: themed icons, optionally recoloured.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include "vxl6iconthemes_export.h"

class VXL6ICONTHEMES_EXPORT VIconColors
{
public:
    VIconColors() = default;
    explicit VIconColors(const QColor &text) : m_text(text) {}
    void setText(const QColor &color) { m_text = color; }
    QColor text() const { return m_text; }

private:
    QColor m_text;
};

namespace QUARN {
// The icon `name` of the current icon theme (or a file path / URL), as is.
VXL6ICONTHEMES_EXPORT QIcon icon(const QString &name);
// The same icon, its monochrome parts painted in the colours' text colour.
VXL6ICONTHEMES_EXPORT QIcon icon(const QString &name, const VIconColors &colors);
}
