/*
 * A Qt platform theme plug-in that passes every request to the theme the platform would otherwise
 * have used, except the system palette, which it builds from the desktop's colour scheme. The
 * palette is computed once at construction. Once the event loop runs, a configuration watcher is
 * started, and changes to colour groups rebuild the palette. A changed palette is announced
 * through the window-system interface. m_receiver is the context object for both the queued start
 * and the watcher connection.
 */
#include "quarnplatformtheme.h"

#include "desktoppalette.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QVariant>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Compared case-insensitively in both platformTheme and create.
const QLatin1String themeKey("quarn");

// The theme the platform would have chosen without this one.
std::unique_ptr<QPlatformTheme> platformTheme()
{
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
        const QStringList names = integration->themeNames();
        for (const QString &name : names) {
            // Skipping this theme's own key keeps the platform lookup from creating a
            // QuarnPlatformTheme inside itself, which would recurse without end.
            if (name.compare(themeKey, Qt::CaseInsensitive) == 0)
                continue;
            // A name whose theme cannot be made is passed over for the next one.
            if (QPlatformTheme *theme = integration->createPlatformTheme(name))
                return std::unique_ptr<QPlatformTheme>(theme);
        }
    }
    // Without an integration, or with no usable theme among its names, the base class gives Qt's
    // built-in defaults.
    return std::make_unique<QPlatformTheme>();
}

} // namespace

// The members are built in declaration order, so m_platform exists before anything delegates to
// it, and the first palette is there before any window asks for it.
QuarnPlatformTheme::QuarnPlatformTheme()
    : m_platform(platformTheme())
    , m_palette(Quarn::paletteFromScheme(Quarn::colorSchemeConfig()))
    , m_receiver(std::make_unique<QObject>())
{
    // The theme is made while the application starts, before there is an event loop to
    // deliver file notices: the watch starts once there is.
    QMetaObject::invokeMethod(m_receiver.get(), [this] { startWatching(); }, Qt::QueuedConnection);
}

QuarnPlatformTheme::~QuarnPlatformTheme()
{
    m_watcher.reset();
}

void QuarnPlatformTheme::startWatching()
{
    // From here on, reload reads through the watcher's configuration instead of opening a fresh
    // one.
    m_watcher = VConfigWatcher::create(Quarn::colorSchemeConfig());
    // The receiver is the connection's context: the lambda runs only while the receiver, and with
    // it this theme, still exists.
    QObject::connect(m_watcher.get(), &VConfigWatcher::configChanged, m_receiver.get(),
                     [this](const VConfigGroup &group) {
                         // For example, a change to "Colors:View" reloads, while a change to
                         // "General" does not.
                         if (group.name().startsWith(QLatin1String("Colors:")))
                             reload();
                     });
    // Whatever changed before the watch began.
    reload();
}

void QuarnPlatformTheme::reload()
{
    // Before the watch starts, a freshly opened configuration is read instead.
    QPalette palette = Quarn::paletteFromScheme(m_watcher ? m_watcher->config() : Quarn::colorSchemeConfig());
    // An unchanged palette sends nothing, so saving a scheme without colour changes costs the
    // applications no repaint.
    if (palette == m_palette)
        return;
    m_palette = palette;
    // As a platform does when its theme changes: the application takes the new palette
    // and sends its palette change to itself and every window.
    QWindowSystemInterface::handleThemeChange();
}

const QPalette *QuarnPlatformTheme::palette(Palette type) const
{
    // Only the system palette comes from the scheme.
    if (type == SystemPalette)
        return &m_palette;
    // Every other palette type is whatever the platform's theme answers, which may be null.
    return m_platform->palette(type);
}

QPlatformMenuItem *QuarnPlatformTheme::createPlatformMenuItem() const
{
    return m_platform->createPlatformMenuItem();
}

QPlatformMenu *QuarnPlatformTheme::createPlatformMenu() const
{
    return m_platform->createPlatformMenu();
}

QPlatformMenuBar *QuarnPlatformTheme::createPlatformMenuBar() const
{
    return m_platform->createPlatformMenuBar();
}

void QuarnPlatformTheme::showPlatformMenuBar()
{
    m_platform->showPlatformMenuBar();
}

bool QuarnPlatformTheme::usePlatformNativeDialog(DialogType type) const
{
    return m_platform->usePlatformNativeDialog(type);
}

QPlatformDialogHelper *QuarnPlatformTheme::createPlatformDialogHelper(DialogType type) const
{
    return m_platform->createPlatformDialogHelper(type);
}

#ifndef QT_NO_SYSTEMTRAYICON
QPlatformSystemTrayIcon *QuarnPlatformTheme::createPlatformSystemTrayIcon() const
{
    return m_platform->createPlatformSystemTrayIcon();
}
#endif

QPlatformTheme::Appearance QuarnPlatformTheme::appearance() const
{
    return m_platform->appearance();
}

const QFont *QuarnPlatformTheme::font(Font type) const
{
    return m_platform->font(type);
}

QVariant QuarnPlatformTheme::themeHint(ThemeHint hint) const
{
    return m_platform->themeHint(hint);
}

QPixmap QuarnPlatformTheme::standardPixmap(StandardPixmap sp, const QSizeF &size) const
{
    return m_platform->standardPixmap(sp, size);
}

QIcon QuarnPlatformTheme::fileIcon(const QFileInfo &fileInfo, QPlatformTheme::IconOptions iconOptions) const
{
    return m_platform->fileIcon(fileInfo, iconOptions);
}

QIconEngine *QuarnPlatformTheme::createIconEngine(const QString &iconName) const
{
    return m_platform->createIconEngine(iconName);
}

#if QT_CONFIG(shortcut)
QList<QKeySequence> QuarnPlatformTheme::keyBindings(QKeySequence::StandardKey key) const
{
    return m_platform->keyBindings(key);
}

QKeySequence QuarnPlatformTheme::standardButtonShortcut(int button) const
{
    return m_platform->standardButtonShortcut(button);
}
#endif

QString QuarnPlatformTheme::standardButtonText(int button) const
{
    return m_platform->standardButtonText(button);
}

QPlatformTheme *QuarnPlatformThemePlugin::create(const QString &key, const QStringList &)
{
    // Returning null for any other key leaves Qt free to try other theme plug-ins; the parameters
    // are ignored.
    if (key.compare(themeKey, Qt::CaseInsensitive) != 0)
        return nullptr;
    return new QuarnPlatformTheme;
}
