#include "quarnicon.h"

#include "vsharedconfig.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Without a desktop that names an icon theme (no platform theme, or only the "hicolor"
// fallback), the theme comes from the globals file, group "Icons", key "Theme", else the
// first of a few freedesktop themes that is installed; the XDG data directories are searched.
// Decided once per process, at the first icon asked for.
void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;

    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = dir + QLatin1String("/icons");
        if (!paths.contains(icons))
            paths.append(icons);
    }
    QIcon::setThemeSearchPaths(paths);

    QStringList candidates;
    const auto globals = VSharedConfig::openConfig(QStringLiteral("quarnglobals"), VSharedConfig::CascadeConfig);
    const QString configured = VConfigGroup(globals, QStringLiteral("Icons")).readEntry(QStringLiteral("Theme"), QString());
    if (!configured.isEmpty())
        candidates.append(configured);
    candidates << QStringLiteral("Papirus") << QStringLiteral("Adwaita");
    for (const QString &name : std::as_const(candidates)) {
        for (const QString &path : std::as_const(paths)) {
            if (QFileInfo::exists(path + u'/' + name + QLatin1String("/index.theme"))) {
                QIcon::setThemeName(name);
                return;
            }
        }
    }
}

// A name that looks like a path or URL is a file, not a theme icon name.
QIcon baseIcon(const QString &name)
{
    if (name.isEmpty())
        return {};
    ensureIconTheme();
    if (name.contains(QLatin1String("://")) || name.startsWith(QLatin1String("file:")) || name.startsWith(QLatin1String("qrc:"))) {
        const QUrl url(name);
        QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
        if (url.scheme() == QLatin1String("qrc"))
            path.prepend(u':');
        return QFileInfo::exists(path) ? QIcon(path) : QIcon();
    }
    if (name.startsWith(u'/') || name.startsWith(u':'))
        return QFileInfo::exists(name) ? QIcon(name) : QIcon();
    return QIcon::fromTheme(name);
}

// Monochrome icons are drawn in grey tones; those pixels take the text colour (their alpha
// kept, scaled by the colour's), coloured pixels stay as drawn. A disabled icon is the
// recoloured normal one at reduced opacity, so it keeps the requested hue.
class RecolorEngine : public QIconEngine
{
public:
    RecolorEngine(const QIcon &icon, const QColor &text)
        : m_icon(icon)
        , m_text(text)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, dpr));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        const QString cacheKey = QStringLiteral("vxl-recolor-%1-%2-%3x%4-%5-%6-%7")
                                     .arg(m_icon.cacheKey())
                                     .arg(m_text.rgba(), 8, 16, QLatin1Char('0'))
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(scale)
                                     .arg(int(mode))
                                     .arg(int(state));
        QPixmap cached;
        if (QPixmapCache::find(cacheKey, &cached))
            return cached;

        const QSize devSize = (QSizeF(size) * scale).toSize();
        QImage image = m_icon.pixmap(devSize, 1.0, QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb text = m_text.rgb();
        const int textAlpha = m_text.alpha();
        const int modeAlpha = mode == QIcon::Disabled ? 102 : 255;
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = line[x];
                const int a = qAlpha(px);
                if (a == 0)
                    continue;
                const int hi = qMax(qRed(px), qMax(qGreen(px), qBlue(px)));
                const int lo = qMin(qRed(px), qMin(qGreen(px), qBlue(px)));
                const bool grey = hi - lo <= 24;
                const int alpha = a * (grey ? textAlpha : 255) / 255 * modeAlpha / 255;
                line[x] = grey ? qRgba(qRed(text), qGreen(text), qBlue(text), alpha)
                               : qRgba(qRed(px), qGreen(px), qBlue(px), alpha);
            }
        }
        QPixmap result = QPixmap::fromImage(std::move(image));
        result.setDevicePixelRatio(scale);
        QPixmapCache::insert(cacheKey, result);
        return result;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("VxlRecolorEngine"); }
    QIconEngine *clone() const override { return new RecolorEngine(m_icon, m_text); }

private:
    QIcon m_icon;
    QColor m_text;
};

} // namespace

namespace QUARN {

QIcon icon(const QString &name)
{
    return baseIcon(name);
}

QIcon icon(const QString &name, const VIconColors &colors)
{
    const QIcon base = baseIcon(name);
    if (base.isNull() || !colors.text().isValid())
        return base;
    return QIcon(new RecolorEngine(base, colors.text()));
}

} // namespace QUARN
