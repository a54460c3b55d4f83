#include "iconitem.h"

#include "attachedtheme.h"

#include <tessaro/platform/platformtheme.h>

#include <QCache>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace Tessaro {

namespace {

// Drawn icons shared by every item of the process (GUI thread only); keyed by what
// decides the picture, so a control's many identical icons draw once.
QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> cache(4 * 1024 * 1024); // cost in bytes
    return cache;
}

// A local path for URLs and paths that name files; empty for theme icon names.
QString filePath(const QString &source)
{
    if (source.startsWith(u'/') || source.startsWith(u':'))
        return source;
    if (!source.contains(u':'))
        return {};
    const QUrl url(source);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return u':' + url.path();
    return {};
}

// Whether every drawn pixel is a tone of grey: a monochrome glyph, which takes a colour as a
// whole; anything with colour of its own is a picture and stays as drawn.
bool isMonochrome(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            if (qAlpha(px) == 0)
                continue;
            const int hi = qMax(qRed(px), qMax(qGreen(px), qBlue(px)));
            const int lo = qMin(qRed(px), qMin(qGreen(px), qBlue(px)));
            if (hi - lo > 24)
                return false;
        }
    }
    return true;
}

// The largest picture an icon draws, per side in device pixels: beyond any icon's drawing,
// and a texture every graphics stack takes.
constexpr qreal maxImageExtent = 4096;

bool hasOwnColor(const QColor &color)
{
    return color.isValid() && color.alpha() > 0;
}

QImage tinted(QImage image, const QColor &color)
{
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(image.rect(), color);
    return image;
}

// What identifies a drawn picture in the shared cache. Put together by hand: every icon
// of every control asks for it at least once, and a chain of QString::arg() parses its
// pattern and allocates at each step. The size asked of the icon and the scale it was
// asked at are part of it: at another pixel ratio the same drawn size may come from
// another file of the theme.
QString imageKey(const QString &key, bool textColored, QRgb rgba, QSize size, QSize request, int scale)
{
    QString result;
    result.reserve(key.size() + 48);
    result += key;
    result += u'|';
    if (textColored)
        result += QLatin1String("text ");
    for (int shift = 28; shift >= 0; shift -= 4)
        result += QLatin1Char("0123456789abcdef"[(rgba >> shift) & 0xf]);
    result += u'|';
    result += QString::number(size.width());
    result += u'x';
    result += QString::number(size.height());
    result += u'|';
    result += QString::number(request.width());
    result += u'x';
    result += QString::number(request.height());
    result += u'@';
    result += QString::number(scale);
    return result;
}

} // namespace

IconItem::IconItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(32, 32);
    connect(this, &QQuickItem::smoothChanged, this, [this] { invalidate(); });
}

void IconItem::setSource(const QVariant &source)
{
    if (m_source == source)
        return;
    m_source = source;
    resolve();
    Q_EMIT sourceChanged();
}

void IconItem::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    resolve();
    Q_EMIT colorChanged();
}

void IconItem::setCache(bool cache)
{
    if (m_cache == cache)
        return;
    m_cache = cache;
    Q_EMIT cacheChanged();
}

void IconItem::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    m_valid = valid;
    Q_EMIT validChanged();
}

void IconItem::invalidate()
{
    // The picture is drawn on the GUI thread (QIcon and QPixmap live there), in the polish
    // step before the next frame; nothing runs while nothing changes. The item is marked for
    // that frame now: an update asked for while polishing asks for one more frame.
    polish();
    update();
}

void IconItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void IconItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    // A pop-up's items leave the scene at every close and come back at the next open: the
    // picture drawn before still holds unless the new window has another pixel ratio (a
    // change still pending is polished when the item arrives).
    if (change == ItemDevicePixelRatioHasChanged
        || (change == ItemSceneChange && value.window && value.window->effectiveDevicePixelRatio() != m_imageDpr))
        invalidate();
    // Another parent may put the item under another colour set (none while it is taken
    // off the scene, which it usually leaves for good).
    if (change == ItemParentHasChanged && value.item && m_theme)
        resolve();
    QQuickItem::itemChange(change, value);
}

void IconItem::componentComplete()
{
    QQuickItem::componentComplete();
    resolve();
}

void IconItem::resolve()
{
    if (!isComponentComplete())
        return;
    QIcon icon;
    QString key;
    if (m_source.metaType() == QMetaType::fromType<QIcon>()) {
        icon = m_source.value<QIcon>();
    } else {
        const QString name = m_source.metaType() == QMetaType::fromType<QUrl>() ? m_source.toUrl().toString() : m_source.toString();
        const QString path = filePath(name);
        if (!path.isEmpty()) {
            if (QFileInfo::exists(path))
                icon = QIcon(path);
            key = u'@' + path;
        } else if (!name.isEmpty()) {
            // Theme names go through a theme object, so the platform plug-in can recolour.
            // The nearest existing theme is the one whose colour set is in force here (an
            // item without a theme of its own inherits it), so an icon inside a themed
            // control costs no theme of its own.
            Platform::PlatformTheme *theme = nullptr;
            for (QQuickItem *item = this; item && !theme; item = item->parentItem())
                theme = attachedTheme(item, false);
            if (!theme)
                theme = attachedTheme(this, true);
            followTheme(theme);
            icon = theme ? theme->iconFromTheme(name, m_color) : QIcon::fromTheme(name);
            key = QIcon::themeName() + u'|' + name;
        }
    }
    if (key.isEmpty() || key.startsWith(u'@'))
        followTheme(nullptr);
    m_icon = icon;
    m_key = key;
    setValid(!m_icon.isNull());
    updateTextColor();
    invalidate();
}

void IconItem::followTheme(Platform::PlatformTheme *theme)
{
    if (m_theme == theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    // Whether a theme colours icons is fixed when it is made: only its colours are followed.
    if (theme)
        connect(theme, &Platform::PlatformTheme::colorsChanged, this, &IconItem::updateTextColor);
}

// As a desktop draws its symbolic icons: in the text colour of the colour set in force, and
// again whenever that changes (another scheme, a disabled control).
void IconItem::updateTextColor()
{
    QColor color;
    if (m_theme && !hasOwnColor(m_color) && m_theme->supportsIconColoring())
        color = m_theme->textColor();
    if (color == m_textColor)
        return;
    m_textColor = color;
    invalidate();
}

void IconItem::updatePolish()
{
    const QIcon &icon = m_icon;
    const QString &key = m_key;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The item's size in device pixels, rounded; one that is not finite shows nothing.
    const QSizeF size(std::round(width() * dpr), std::round(height() * dpr));
    QImage image;
    QRectF imageRect;
    if (!icon.isNull() && std::isfinite(size.width()) && std::isfinite(size.height())
        && size.width() >= 1 && size.height() >= 1) {
        // Scaled to fit and centred, the icon keeps its aspect ratio. Only that part is
        // drawn, and never larger than maxImageExtent a side: an item far larger than
        // any screen shows its icon scaled up rather than allocating its whole size.
        // A theme is asked for the item's logical size at the whole scale at or above the
        // pixel ratio, as themes are drawn for whole scales: asked for the device size
        // alone, a theme gives the file of another size, often the small picture with room
        // around it that themes draw for toolbars. What it gives is scaled to the device size.
        const qreal scale = std::max(1.0, std::ceil(dpr));
        const qreal largest = std::max(1.0, std::floor(maxImageExtent / scale));
        const QSize request(int(std::clamp(std::round(size.width() / dpr), 1.0, largest)),
                            int(std::clamp(std::round(size.height() / dpr), 1.0, largest)));
        const QPixmap pixmap = icon.pixmap(request, scale);
        const QSizeF fitted = pixmap.isNull() ? QSizeF() : QSizeF(pixmap.size()).scaled(size, Qt::KeepAspectRatio);
        const QSizeF drawn(std::round(fitted.width()), std::round(fitted.height()));
        const QSize imageSize = drawn.scaled(drawn.boundedTo(QSizeF(maxImageExtent, maxImageExtent)), Qt::KeepAspectRatio)
                                    .toSize().expandedTo(QSize(1, 1));
        // On whole device pixels, as the item's own corner is.
        imageRect = QRectF(std::floor((size.width() - drawn.width()) / 2) / dpr,
                           std::floor((size.height() - drawn.height()) / 2) / dpr,
                           drawn.width() / dpr, drawn.height() / dpr);
        // A colour of the item's own recolours grey parts; the text colour only whole glyphs.
        const QColor &color = m_textColor.isValid() ? m_textColor : m_color;
        const QString cacheKey = key.isEmpty() || drawn.isEmpty() ? QString() : imageKey(key, m_textColor.isValid(), color.rgba(), imageSize, request, int(scale));
        if (m_cache && !cacheKey.isEmpty()) {
            if (const QImage *hit = imageCache().object(cacheKey))
                image = *hit;
        }
        if (image.isNull() && !drawn.isEmpty()) {
            image = QImage(imageSize, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::SmoothPixmapTransform, smooth());
                p.drawPixmap(image.rect(), pixmap);
            }
            // Files are tinted here; theme icons were coloured by the theme already, except
            // with the text colour, which only a monochrome glyph takes.
            if (key.startsWith(u'@') && hasOwnColor(m_color))
                image = tinted(std::move(image), m_color);
            else if (m_textColor.isValid() && isMonochrome(image))
                image = tinted(std::move(image), m_textColor);
            if (m_cache && !cacheKey.isEmpty())
                imageCache().insert(cacheKey, new QImage(image), int(image.sizeInBytes()));
        }
        if (!image.isNull())
            image.setDevicePixelRatio(dpr);
    }
    m_image = image;
    m_imageRect = imageRect;
    m_imageDpr = dpr;
    m_imageChanged = true;
}

QSGNode *IconItem::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_image.isNull() || !window()) {
        delete node;
        m_imageChanged = false;
        return nullptr;
    }
    auto *imageNode = static_cast<QSGImageNode *>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        imageNode->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    imageNode->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    imageNode->setRect(m_imageRect);
    return imageNode;
}

} // namespace Tessaro
