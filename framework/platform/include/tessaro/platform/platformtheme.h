// Theme object of the Tessaro framework: the attached `Tessaro.Theme` of QML.
#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <memory>

#include "tessaroplatform_export.h"

namespace Tessaro::Platform {

class PlatformThemePrivate;

// One theme per themed object (item, window, popup or plain object). The colour set
// follows the nearest themed ancestor while `inherit` is true; colours, fonts and
// the colour group are filled either by the platform plug-in's theme subclass
// (PlatformPluginFactory::makeTheme) or, without a plug-in, by this base class from
// the application palette.
class TESSAROPLATFORM_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT
    // The QML name and registration live in the QML module (org.quarn.tessaro); the
    // attached-type declaration stays here so the registration finds qmlAttachedProperties.
    QML_ATTACHED(Tessaro::Platform::PlatformTheme)

    // Declared as int: QML hands enum values over as ints, and a property of the enum's
    // own type makes every binding to it take the engine's slow, variant-converting write.
    Q_PROPERTY(int colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)
    Q_PROPERTY(ColorGroup colorGroup READ colorGroup NOTIFY colorGroupChanged FINAL)

    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY colorsChanged FINAL)

    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)
    Q_PROPERTY(QFont fixedWidthFont READ fixedWidthFont NOTIFY fixedWidthFontChanged FINAL)
    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor NOTIFY useAlternateBackgroundColorChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast CONSTANT FINAL)
    Q_PROPERTY(bool supportsIconColoring READ supportsIconColoring NOTIFY supportsIconColoringChanged FINAL)

public:
    enum ColorSet : int { // fixed type: every int is a valid set (the style writes -1)
        View = 0,
        Window = 1,
        Button = 2,
        Selection = 3,
        Tooltip = 4,
        Complementary = 5,
        Header = 6,
    };
    Q_ENUM(ColorSet)

    enum ColorGroup {
        Active = QPalette::Active,
        Disabled = QPalette::Disabled,
        Inactive = QPalette::Inactive,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent);
    ~PlatformTheme() override;

    // The set in force: the nearest themed ancestor's while inheriting, else the own one.
    // Any int is kept (the style writes -1).
    ColorSet colorSet() const;
    bool inherit() const;
    ColorGroup colorGroup() const;

    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor highlightColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor hoverColor() const;
    QColor focusColor() const;

    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setFocusColor(const QColor &color);

    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);
    QFont smallFont() const;
    void setSmallFont(const QFont &font);
    QFont fixedWidthFont() const;
    void setFixedWidthFont(const QFont &font);

    bool useAlternateBackgroundColor() const;
    qreal frameContrast() const;
    bool supportsIconColoring() const;
    void setSupportsIconColoring(bool supports);

    // A themed icon; a valid, non-transparent customColor recolours it. Plug-ins override.
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    // The theme of `object`, made on first request (by the platform plug-in's factory when one is loaded).
    static PlatformTheme *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void colorSetChanged();
    void inheritChanged();
    void colorGroupChanged();
    void colorsChanged();
    void defaultFontChanged();
    void smallFontChanged();
    void fixedWidthFontChanged();
    void useAlternateBackgroundColorChanged();
    void supportsIconColoringChanged();

protected:
    bool event(QEvent *event) override;

private:
    // Written through the QML properties (Tessaro.Theme.colorSet, inherit,
    // useAlternateBackgroundColor); a platform plug-in only reads them.
    void setColorSet(int set);
    void setInherit(bool inherit);
    void setUseAlternateBackgroundColor(bool use);

    friend class PlatformThemePrivate;
    friend class PlatformThemeChangeTracker;
    std::unique_ptr<PlatformThemePrivate> d;
};

// Property-changed events sent synchronously to a theme after the new value is stored.
namespace PlatformThemeEvents {

template<typename T>
class PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *theme, const T &previous, const T &current)
        : QEvent(PropertyChangedEvent<T>::type), sender(theme), oldValue(previous), newValue(current)
    {
    }

    PlatformTheme *sender;
    T oldValue;
    T newValue;

    // Registered once, in the library, so every module sees the same numbers.
    static QEvent::Type type;
};

// Theme data: the themed ancestor this theme takes its colour set from (null while it
// follows none: no themed ancestor, or `inherit` false).
using DataChangedEvent = PropertyChangedEvent<QPointer<PlatformTheme>>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;

template<>
TESSAROPLATFORM_EXPORT QEvent::Type PropertyChangedEvent<QPointer<PlatformTheme>>::type;
template<>
TESSAROPLATFORM_EXPORT QEvent::Type PropertyChangedEvent<PlatformTheme::ColorSet>::type;
template<>
TESSAROPLATFORM_EXPORT QEvent::Type PropertyChangedEvent<PlatformTheme::ColorGroup>::type;

} // namespace PlatformThemeEvents

// While one lives, the theme's colour setters only collect; the outermost tracker
// of a theme emits one change notification when it ends.
class TESSAROPLATFORM_EXPORT PlatformThemeChangeTracker
{
public:
    enum PropertyChange : quint8 {
        None = 0,
        ColorSet = 1 << 0,
        ColorGroup = 1 << 1,
        Color = 1 << 2,
        Font = 1 << 3,
    };
    Q_DECLARE_FLAGS(PropertyChanges, PropertyChange)

    explicit PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes = None);
    ~PlatformThemeChangeTracker();
    Q_DISABLE_COPY_MOVE(PlatformThemeChangeTracker)

private:
    friend class PlatformThemePrivate;
    // Cleared when the theme is destroyed while this lives; the theme's trackers form a
    // list through m_outer (a guarded pointer would give every theme a heap block).
    PlatformTheme *m_theme;
    PlatformThemeChangeTracker *m_outer = nullptr;
};

} // namespace Tessaro::Platform

Q_DECLARE_OPERATORS_FOR_FLAGS(Tessaro::Platform::PlatformThemeChangeTracker::PropertyChanges)
