#include "corveldesktoptheme.h"

#include "stylesingleton.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <vxl/quarnicon.h>
#include <vxl/vcolorutils.h>

using namespace Tessaro::Platform;

CorvelDesktopTheme::CorvelDesktopTheme(QObject *parent)
    : PlatformTheme(parent)
{
    setSupportsIconColoring(true);

    if (auto *item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::enabledChanged, this, &CorvelDesktopTheme::applySchemeColors);
        connect(item, &QQuickItem::visibleChanged, this, &CorvelDesktopTheme::applySchemeColors);
        connect(item, &QQuickItem::windowChanged, this, &CorvelDesktopTheme::followWindow);
    }

    if (StyleSingleton *singleton = StyleSingleton::styleSingleton())
        singleton->addWatcher(this);

    updateFonts();

    followWindow();
    if (!trackedWindow)
        applySchemeColors();
}

CorvelDesktopTheme::~CorvelDesktopTheme()
{
    // At unload the singleton may already be gone: then there is no list to leave.
    if (StyleSingleton *singleton = StyleSingleton::existing())
        singleton->removeWatcher(this);
    trackedWindow.clear();
}

void CorvelDesktopTheme::updateFonts()
{
    setDefaultFont(QGuiApplication::font());
    if (StyleSingleton *singleton = StyleSingleton::existing()) {
        setSmallFont(singleton->smallFont());
        setFixedWidthFont(singleton->fixedFont());
    } else {
        setSmallFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        setFixedWidthFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
}

void CorvelDesktopTheme::followWindow()
{
    if (trackedWindow)
        disconnect(trackedWindow, &QWindow::activeChanged, this, &CorvelDesktopTheme::applySchemeColors);

    QWindow *target = nullptr;
    if (auto *item = qobject_cast<QQuickItem *>(parent())) {
        QQuickWindow *window = item->window();
        // An off-screen rendered window is active only as much as the real window showing it.
        QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window);
        if (window != sceneGraphWindow) {
            disconnect(sceneGraphConnection);
            sceneGraphConnection = window ? connect(window, &QQuickWindow::sceneGraphInitialized, this,
                                                    &CorvelDesktopTheme::followWindow)
                                          : QMetaObject::Connection();
            sceneGraphWindow = window;
        }
        target = renderWindow ? renderWindow : window;
    }

    trackedWindow = target;
    if (!target)
        return;

    connect(target, &QWindow::activeChanged, this, &CorvelDesktopTheme::applySchemeColors);
    applySchemeColors();
}

void CorvelDesktopTheme::applySchemeColors()
{
    if (QCoreApplication::closingDown())
        return;
    StyleSingleton *singleton = StyleSingleton::styleSingleton();
    if (!singleton)
        return;

    int group = colorGroup();
    if (auto *item = qobject_cast<QQuickItem *>(parent())) {
        // Hidden items are recoloured when they show again.
        if (!item->isVisible())
            return;
        if (!item->isEnabled())
            group = QPalette::Disabled;
        else if (trackedWindow && !trackedWindow->isActive() && trackedWindow->isExposed())
            group = QPalette::Inactive;
    }

    const int set = int(colorSet());
    const SchemeColors colors = singleton->colorsFor(set, group);
    const VColorScheme &s = colors.scheme;
    const VColorScheme &x = colors.selectionScheme;

    PlatformThemeChangeTracker tracker(this);

    setTextColor(s.foreground(VColorScheme::NormalText).color());
    setDisabledTextColor(s.foreground(VColorScheme::InactiveText).color());
    setHighlightedTextColor(x.foreground(VColorScheme::NormalText).color());
    setActiveTextColor(s.foreground(VColorScheme::ActiveText).color());
    setLinkColor(s.foreground(VColorScheme::LinkText).color());
    setVisitedLinkColor(s.foreground(VColorScheme::VisitedText).color());
    setNegativeTextColor(s.foreground(VColorScheme::NegativeText).color());
    setNeutralTextColor(s.foreground(VColorScheme::NeutralText).color());
    setPositiveTextColor(s.foreground(VColorScheme::PositiveText).color());
    setHighlightColor(x.background(VColorScheme::NormalBackground).color());
    setBackgroundColor(s.background(VColorScheme::NormalBackground).color());

    // Buttons whose scheme keeps the stock grey alternate get one that leans toward the
    // highlight instead, so pressed buttons stand out.
    QColor alternate = s.background(VColorScheme::AlternateBackground).color();
    if (set == PlatformTheme::Button) {
        static const QColor lightGrey(0xbd, 0xc3, 0xc7);
        static const QColor darkGrey(0x4d, 0x4d, 0x4d);
        const QColor rgb = alternate.toRgb();
        if (rgb == lightGrey || rgb == darkGrey)
            alternate = VColorUtils::tint(backgroundColor(), highlightColor(), 0.4);
    }
    setAlternateBackgroundColor(alternate);

    setActiveBackgroundColor(s.background(VColorScheme::ActiveBackground).color());
    setLinkBackgroundColor(s.background(VColorScheme::LinkBackground).color());
    setVisitedLinkBackgroundColor(s.background(VColorScheme::VisitedBackground).color());
    setNegativeBackgroundColor(s.background(VColorScheme::NegativeBackground).color());
    setNeutralBackgroundColor(s.background(VColorScheme::NeutralBackground).color());
    setPositiveBackgroundColor(s.background(VColorScheme::PositiveBackground).color());
    setHoverColor(s.decoration(VColorScheme::HoverColor).color());
    setFocusColor(s.decoration(VColorScheme::FocusColor).color());
}

bool CorvelDesktopTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type)
        applySchemeColors();
    return PlatformTheme::event(event);
}

QIcon CorvelDesktopTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    if (customColor != QColor(Qt::transparent)) {
        VIconColors colors;
        colors.setText(customColor);
        return QUARN::icon(name, colors);
    }
    return QUARN::icon(name);
}
