#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QWindow>
#include <QtQuick/private/qquickitemchangelistener_p.h>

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
    // Recolours on the item's enabled and visible changes: an entry in the item's list of
    // listeners, where two signal connections per theme cost an allocation each.
    struct ItemWatch : QQuickItemChangeListener {
        explicit ItemWatch(CorvelDesktopTheme *theme) : theme(theme) { }
        void itemEnabledChanged(QQuickItem *) override { theme->applySchemeColors(); }
        void itemVisibilityChanged(QQuickItem *) override { theme->applySchemeColors(); }
        CorvelDesktopTheme *const theme;
    };

    // Tracks the window whose activity decides the Inactive group.
    void followWindow();
    // The item the theme is attached to, if it is one.
    QQuickItem *attachedItem() const;

    ItemWatch itemWatch{this};
    QQuickItem *watchedItem = nullptr;

    QPointer<QWindow> trackedWindow;
    // What the colours were last given for (a set of -2 before the first time).
    int appliedSet = -2;
    int appliedGroup = 0;
    quint64 appliedGeneration = 0;

    // Where this theme stands in the singleton's per-window lists (see StyleSingleton::
    // joinWindow): the window it is listed under and its index there.
    friend class StyleSingleton;
    struct WindowSlot {
        QWindow *window = nullptr;
        qsizetype index = -1;
    };
    WindowSlot windowSlots[2];
    // Index in the singleton's list of live themes (-1: not listed).
    qsizetype watcherIndex = -1;
};
