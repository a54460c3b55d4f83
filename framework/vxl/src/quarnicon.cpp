#include "quarnicon.h"

#include "vsharedconfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The desktop's own icon theme: the one named in the globals file (group "Icons", key
// "Theme"), else the first of a few freedesktop themes that is installed, searched for in the
// icon paths and the XDG data directories. Decided once per process, at the first icon.
struct DesktopIconTheme
{
    QString name;
    QStringList searchPaths;
};

const DesktopIconTheme &desktopIconTheme()
{
    static const DesktopIconTheme theme = [] {
        DesktopIconTheme result;
        result.searchPaths = QIcon::themeSearchPaths();
        for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString icons = dir + QLatin1String("/icons");
            if (!result.searchPaths.contains(icons))
                result.searchPaths.append(icons);
        }
        QStringList candidates;
        const auto globals = VSharedConfig::openConfig(QStringLiteral("quarnglobals"), VSharedConfig::CascadeConfig);
        const QString configured = VConfigGroup(globals, QStringLiteral("Icons")).readEntry(QStringLiteral("Theme"), QString());
        if (!configured.isEmpty())
            candidates.append(configured);
        candidates << QStringLiteral("Papirus") << QStringLiteral("Adwaita");
        for (const QString &name : std::as_const(candidates)) {
            for (const QString &path : std::as_const(result.searchPaths)) {
                if (QFileInfo::exists(path + u'/' + name + QLatin1String("/index.theme"))) {
                    result.name = name;
                    return result;
                }
            }
        }
        return result;
    }();
    return theme;
}

// Without a desktop that names an icon theme (no platform theme, or only the "hicolor"
// fallback), the desktop's own theme becomes the application's.
void ensureIconTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const DesktopIconTheme &desktop = desktopIconTheme();
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QLatin1String("hicolor"))
        return;
    QIcon::setThemeSearchPaths(desktop.searchPaths);
    if (!desktop.name.isEmpty())
        QIcon::setThemeName(desktop.name);
}

// A directory of a theme as its index describes it.
struct ThemeDirectory
{
    enum Type { Fixed, Scalable, Threshold };
    QString path;
    Type type = Threshold;
    int size = 0;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
    int scale = 1;

    // The icon sizes the directory is drawn for.
    int lowest() const { return type == Fixed ? size : type == Scalable ? minSize : size - threshold; }
    int highest() const { return type == Fixed ? size : type == Scalable ? maxSize : size + threshold; }

    // Whether the directory is drawn for icons of `size` at `scale`.
    bool matches(int iconSize, int iconScale) const
    {
        return scale == iconScale && lowest() <= iconSize && iconSize <= highest();
    }

    // How many device pixels its pictures are away from those of `size` at `scale`.
    int distance(int iconSize, int iconScale) const
    {
        const int wanted = iconSize * iconScale;
        const int low = lowest() * scale;
        const int high = highest() * scale;
        return wanted < low ? low - wanted : wanted > high ? wanted - high : 0;
    }
};

// One file of a theme icon and the directory it lies in.
struct ThemeFile
{
    ThemeDirectory directory;
    QIcon icon;
};

// An icon of the desktop's theme found while the application's theme is another one: its
// files are named directly, so it stays what it is whatever theme the application sets.
// Each request takes the file the theme draws for the logical size at the whole scale at or
// above the pixel ratio (themes have directories for whole scales only), as the icon theme
// lookup does: a file drawn for that size and scale, else the one whose pixels come nearest.
// The file is drawn at the size asked for, never larger.
class ThemeFilesEngine : public QIconEngine
{
public:
    ThemeFilesEngine(const QString &name, const QList<ThemeFile> &files)
        : m_name(name)
        , m_files(files)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        best((QSizeF(rect.size()) * dpr).toSize(), dpr).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` in device pixels, as QIcon asks.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return best(size, scale).pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return best(size, 1.0).actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const ThemeFile &file : std::as_const(m_files)) {
            const QSize size(file.directory.size, file.directory.size);
            if (file.directory.type != ThemeDirectory::Scalable && !sizes.contains(size))
                sizes.append(size);
        }
        return sizes;
    }

    QString iconName() override { return m_name; }
    bool isNull() override { return m_files.isEmpty(); }
    QString key() const override { return QStringLiteral("VxlThemeFilesEngine"); }
    QIconEngine *clone() const override { return new ThemeFilesEngine(m_name, m_files); }

private:
    QIcon best(const QSize &size, qreal scale) const
    {
        const int wholeScale = std::max(1, int(std::ceil(scale)));
        const int iconSize = std::max(1, int(std::round(std::max(size.width(), size.height()) / std::max(scale, 1e-3))));
        const ThemeFile *nearest = nullptr;
        int nearestDistance = std::numeric_limits<int>::max();
        for (const ThemeFile &file : m_files) {
            if (file.directory.matches(iconSize, wholeScale))
                return file.icon;
            const int distance = file.directory.distance(iconSize, wholeScale);
            if (distance < nearestDistance) {
                nearest = &file;
                nearestDistance = distance;
            }
        }
        return nearest ? nearest->icon : QIcon();
    }

    QString m_name;
    QList<ThemeFile> m_files;
};

// What a theme's index says: its directories (with their size) and the themes it inherits;
// and every icon file in those directories, by name.
struct ThemeIndex
{
    QList<ThemeDirectory> directories;
    QStringList inherits;
    // Per icon name, the directories holding it, in the index's order, each as
    // (directory index << 1) | (1 for a PNG, 0 for an SVG). Listed once, at the theme's first
    // search: a theme of a hundred directories in two formats would otherwise cost hundreds of
    // file checks for each name it lacks, and applications ask for many such names.
    QHash<QString, QList<int>> files;
    bool listed = false;
};

void listFiles(ThemeIndex &index)
{
    index.listed = true;
    for (qsizetype d = 0; d < index.directories.size(); ++d) {
        // Names only: the suffix says what a file is, and a stat per entry would cost what
        // the listing saves; the suffix is compared here, as name filters cost a pattern match
        // per entry.
        QDirIterator it(index.directories.at(d).path, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            const QString fileName = it.fileName();
            const bool png = fileName.endsWith(QLatin1String(".png"));
            if (!png && !fileName.endsWith(QLatin1String(".svg")))
                continue;
            QList<int> &entries = index.files[fileName.chopped(4)];
            const int entry = int(d << 1) | (png ? 1 : 0);
            // One file per directory, the SVG where there are both.
            if (!entries.isEmpty() && (entries.last() >> 1) == d) {
                if (!png)
                    entries.last() = entry;
                continue;
            }
            entries.append(entry);
        }
    }
}

ThemeIndex &themeIndex(const QString &name, const QStringList &searchPaths)
{
    static QHash<QString, ThemeIndex> indices;
    const auto found = indices.find(name);
    if (found != indices.end())
        return *found;
    ThemeIndex index;
    QStringList bases;
    QString indexFile;
    for (const QString &path : searchPaths) {
        const QString base = path + u'/' + name;
        if (!QFileInfo(base).isDir())
            continue;
        bases.append(base);
        if (indexFile.isEmpty() && QFileInfo::exists(base + QLatin1String("/index.theme")))
            indexFile = base + QLatin1String("/index.theme");
    }
    if (!indexFile.isEmpty()) {
        QSettings settings(indexFile, QSettings::IniFormat);
        const QStringList directories = settings.value(QStringLiteral("Icon Theme/Directories")).toStringList();
        index.inherits = settings.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
        for (const QString &directory : directories) {
            settings.beginGroup(directory);
            ThemeDirectory dir;
            const QString type = settings.value(QStringLiteral("Type")).toString();
            dir.type = type == QLatin1String("Fixed") ? ThemeDirectory::Fixed
                : type == QLatin1String("Scalable") ? ThemeDirectory::Scalable : ThemeDirectory::Threshold;
            dir.size = settings.value(QStringLiteral("Size")).toInt();
            dir.minSize = settings.value(QStringLiteral("MinSize"), dir.size).toInt();
            dir.maxSize = settings.value(QStringLiteral("MaxSize"), dir.size).toInt();
            dir.threshold = settings.value(QStringLiteral("Threshold"), 2).toInt();
            dir.scale = std::max(1, settings.value(QStringLiteral("Scale"), 1).toInt());
            settings.endGroup();
            for (const QString &base : std::as_const(bases)) {
                dir.path = base + u'/' + directory;
                index.directories.append(dir);
            }
        }
    }
    return *indices.insert(name, index);
}

// The icon `name` in theme `theme` or the themes it inherits.
QList<ThemeFile> themeFiles(const QString &theme, const QString &name, const QStringList &searchPaths, QStringList &visited)
{
    visited.append(theme);
    ThemeIndex &index = themeIndex(theme, searchPaths);
    if (!index.listed)
        listFiles(index);
    QList<ThemeFile> files;
    const auto found = index.files.constFind(name);
    if (found != index.files.cend()) {
        for (const int entry : *found) {
            const ThemeDirectory &directory = index.directories.at(entry >> 1);
            const QString path = directory.path + u'/' + name + QLatin1String(entry & 1 ? ".png" : ".svg");
            files.append({directory, QIcon(path)});
        }
    }
    for (qsizetype i = 0; files.isEmpty() && i < index.inherits.size(); ++i) {
        const QString parent = index.inherits.at(i).trimmed();
        if (!parent.isEmpty() && !visited.contains(parent))
            files = themeFiles(parent, name, searchPaths, visited);
    }
    return files;
}

// A name the application's icon theme lacks comes from the desktop's own theme, as a
// desktop's icon loader does; a null icon when that lacks it too.
QIcon desktopThemeIcon(const QString &name)
{
    const DesktopIconTheme &desktop = desktopIconTheme();
    if (desktop.name.isEmpty() || desktop.name == QIcon::themeName())
        return {};
    static QHash<QString, QIcon> icons;
    const auto found = icons.constFind(name);
    if (found != icons.cend())
        return *found;
    QStringList visited;
    const QList<ThemeFile> files = themeFiles(desktop.name, name, desktop.searchPaths, visited);
    return *icons.insert(name, files.isEmpty() ? QIcon() : QIcon(new ThemeFilesEngine(name, files)));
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
    const QIcon icon = QIcon::fromTheme(name);
    return icon.isNull() ? desktopThemeIcon(name) : icon;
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
        painter->drawPixmap(rect, scaledPixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state, dpr));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` in device pixels, as QIcon asks; the icon recoloured is asked for the same
    // logical size at the same scale, so its theme picks the file for them.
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

        const QSize logical = (QSizeF(size) / std::max(scale, 1e-3)).toSize().expandedTo(QSize(1, 1));
        QImage image = m_icon.pixmap(logical, scale, QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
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
