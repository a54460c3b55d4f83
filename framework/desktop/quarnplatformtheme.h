// The Qt platform theme "quarn": the platform's own theme with the desktop's palette.
#pragma once

#include <QObject>
#include <QPalette>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemeplugin.h>

#include <memory>

#include <vxl/vsharedconfig.h>

class QuarnPlatformTheme : public QPlatformTheme
{
public:
    QuarnPlatformTheme();
    ~QuarnPlatformTheme() override;

    const QPalette *palette(Palette type = SystemPalette) const override;

    // The rest is the platform's.
    QPlatformMenuItem *createPlatformMenuItem() const override;
    QPlatformMenu *createPlatformMenu() const override;
    QPlatformMenuBar *createPlatformMenuBar() const override;
    void showPlatformMenuBar() override;
    bool usePlatformNativeDialog(DialogType type) const override;
    QPlatformDialogHelper *createPlatformDialogHelper(DialogType type) const override;
#ifndef QT_NO_SYSTEMTRAYICON
    QPlatformSystemTrayIcon *createPlatformSystemTrayIcon() const override;
#endif
    Appearance appearance() const override;
    const QFont *font(Font type = SystemFont) const override;
    QVariant themeHint(ThemeHint hint) const override;
    QPixmap standardPixmap(StandardPixmap sp, const QSizeF &size) const override;
    QIcon fileIcon(const QFileInfo &fileInfo, QPlatformTheme::IconOptions iconOptions = {}) const override;
    QIconEngine *createIconEngine(const QString &iconName) const override;
#if QT_CONFIG(shortcut)
    QList<QKeySequence> keyBindings(QKeySequence::StandardKey key) const override;
    QKeySequence standardButtonShortcut(int button) const override;
#endif
    QString standardButtonText(int button) const override;

private:
    // Reads the scheme again; when the palette differs, applications are told.
    void reload();
    void startWatching();

    std::unique_ptr<QPlatformTheme> m_platform;
    QPalette m_palette;
    // Receives the watcher's reports; made before the event loop exists, used after.
    std::unique_ptr<QObject> m_receiver;
    VConfigWatcher::Ptr m_watcher;
};

class QuarnPlatformThemePlugin : public QPlatformThemePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformThemeFactoryInterface_iid FILE "quarn.json")

public:
    QPlatformTheme *create(const QString &key, const QStringList &params) override;
};
