#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QWindow>

#include <tessaro/platform/platformtheme.h>

// The theme the framework attaches to a themed object: colours from the colour scheme
// for the object's colour set and its effective colour group, the system fonts, and
// themed icons.
class CorvelDesktopTheme : public Tessaro::Platform::PlatformTheme
{
    Q_OBJECT

public:
    explicit CorvelDesktopTheme(QObject *parent);
    ~CorvelDesktopTheme() override;

    Q_INVOKABLE QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent) override;

    // Recomputes the twenty colours (one change notification).
    void applySchemeColors();
    // Re-reads the application, smallest readable and fixed fonts.
    void updateFonts();

protected:
    bool event(QEvent *event) override;

private:
    // Tracks the window whose activity decides the Inactive group.
    void followWindow();

    QPointer<QWindow> trackedWindow;
    // The one window whose scene-graph start re-runs followWindow. Kept here rather than
    // found again with a unique connection, which scans every connection of the window's
    // signal: with thousands of themed items in a window that made creation quadratic.
    QPointer<QQuickWindow> sceneGraphWindow;
    QMetaObject::Connection sceneGraphConnection;
};
