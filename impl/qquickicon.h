#pragma once

#include <QColor>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Solvane {

class QQuickIconPrivate;

// The icon description an IconLabelLayout shows. A copy-on-write value:
// copies share one record until one of them is changed. Each member
// remembers whether it was set explicitly (the resolve mask), which lets
// a first assignment count as a change even when it equals the default.
class QQuickIcon
{
    Q_GADGET
    Q_PROPERTY(QString name READ name WRITE setName RESET resetName FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource RESET resetSource FINAL)
    Q_PROPERTY(int width READ width WRITE setWidth RESET resetWidth FINAL)
    Q_PROPERTY(int height READ height WRITE setHeight RESET resetHeight FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache RESET resetCache FINAL)
    // Known to QML only as the type of a grouped property, not by a name.
    QML_ANONYMOUS

public:
    enum ResolveBit : uint {
        NameResolved = 0x01,
        SourceResolved = 0x02,
        WidthResolved = 0x04,
        HeightResolved = 0x08,
        ColorResolved = 0x10,
        CacheResolved = 0x20,
    };

    QQuickIcon();
    QQuickIcon(const QQuickIcon &other);
    QQuickIcon &operator=(const QQuickIcon &other);
    ~QQuickIcon();

    bool operator==(const QQuickIcon &other) const;
    bool operator!=(const QQuickIcon &other) const { return !(*this == other); }

    bool isEmpty() const;
    QString nameOrSource() const;
    uint resolveMask() const;

    QString name() const;
    void setName(const QString &name);
    void resetName();

    QUrl source() const;
    void setSource(const QUrl &source);
    void resetSource();

    int width() const;
    void setWidth(int width);
    void resetWidth();

    int height() const;
    void setHeight(int height);
    void resetHeight();

    QColor color() const;
    void setColor(const QColor &color);
    void resetColor();

    bool cache() const;
    void setCache(bool cache);
    void resetCache();

private:
    QSharedDataPointer<QQuickIconPrivate> d;
};

} // namespace Solvane
