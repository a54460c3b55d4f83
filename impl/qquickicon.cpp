/*
 * Implements an implicitly shared icon value in which copies share one record until a setter or
 * reset writes to it and so detaches it. Each member has a bit in the resolve mask, which a setter
 * raises and a reset clears, so the mask tells which members were set explicitly. Equality and
 * emptiness look only at the values.
 */
#include "qquickicon.h"

namespace Solvane {

class QQuickIconPrivate : public QSharedData
{
public:
    QString name;
    QUrl source;
    int width = 0;
    int height = 0;
    QColor color = QColor(Qt::transparent);
    bool cache = true;
    // One bit per member, raised by assignMember and cleared by resetMember.
    uint resolveMask = 0;
};

QQuickIcon::QQuickIcon()
    : d(new QQuickIconPrivate)
{
}

QQuickIcon::QQuickIcon(const QQuickIcon &other) = default;
QQuickIcon &QQuickIcon::operator=(const QQuickIcon &other) = default;
QQuickIcon::~QQuickIcon() = default;

// The pointer test is a shortcut for copies that still share one record.
bool QQuickIcon::operator==(const QQuickIcon &other) const
{
    // The mask records how a value came about, not what it is: it does not count.
    return d == other.d
        || (d->name == other.d->name && d->source == other.d->source && d->width == other.d->width
            && d->height == other.d->height && d->color == other.d->color && d->cache == other.d->cache);
}

bool QQuickIcon::isEmpty() const
{
    // A size, colour or cache setting alone leaves the icon empty.
    return d->name.isEmpty() && d->source.isEmpty();
}

QString QQuickIcon::nameOrSource() const
{
    // The name wins over the source; a non-empty but invalid source gives an empty string.
    if (!d->name.isEmpty())
        return d->name;
    if (d->source.isValid())
        return d->source.toString();
    return QString();
}

uint QQuickIcon::resolveMask() const
{
    return d->resolveMask;
}

namespace {

using IconData = QSharedDataPointer<QQuickIconPrivate>;

// A setter stores unless the member was already set explicitly to the same
// value; only then is a shared record detached (data() copies it first).
template<typename T>
void assignMember(IconData &d, T QQuickIconPrivate::*member, uint bit, const T &value)
{
    const QQuickIconPrivate *current = d.constData();
    // On a fresh icon, setName(QString()) still stores, because the bit is clear, so the name
    // becomes explicitly set to empty.
    if ((current->resolveMask & bit) && current->*member == value)
        return;
    QQuickIconPrivate *own = d.data();
    own->*member = value;
    own->resolveMask |= bit;
}

template<typename T>
void resetMember(IconData &d, T QQuickIconPrivate::*member, uint bit, const T &defaultValue)
{
    // Always detaches, even when the member already holds its default and its bit is clear.
    QQuickIconPrivate *own = d.data();
    own->*member = defaultValue;
    own->resolveMask &= ~bit;
}

} // namespace

QString QQuickIcon::name() const { return d->name; }
void QQuickIcon::setName(const QString &name) { assignMember(d, &QQuickIconPrivate::name, NameResolved, name); }
void QQuickIcon::resetName() { resetMember(d, &QQuickIconPrivate::name, NameResolved, QString()); }

QUrl QQuickIcon::source() const { return d->source; }
void QQuickIcon::setSource(const QUrl &source) { assignMember(d, &QQuickIconPrivate::source, SourceResolved, source); }
void QQuickIcon::resetSource() { resetMember(d, &QQuickIconPrivate::source, SourceResolved, QUrl()); }

int QQuickIcon::width() const { return d->width; }
void QQuickIcon::setWidth(int width) { assignMember(d, &QQuickIconPrivate::width, WidthResolved, width); }
void QQuickIcon::resetWidth() { resetMember(d, &QQuickIconPrivate::width, WidthResolved, 0); }

int QQuickIcon::height() const { return d->height; }
void QQuickIcon::setHeight(int height) { assignMember(d, &QQuickIconPrivate::height, HeightResolved, height); }
void QQuickIcon::resetHeight() { resetMember(d, &QQuickIconPrivate::height, HeightResolved, 0); }

QColor QQuickIcon::color() const { return d->color; }
void QQuickIcon::setColor(const QColor &color) { assignMember(d, &QQuickIconPrivate::color, ColorResolved, color); }
void QQuickIcon::resetColor() { resetMember(d, &QQuickIconPrivate::color, ColorResolved, QColor(Qt::transparent)); }

bool QQuickIcon::cache() const { return d->cache; }
void QQuickIcon::setCache(bool cache) { assignMember(d, &QQuickIconPrivate::cache, CacheResolved, cache); }
// These defaults must match the record's initial values, or a reset icon would compare unequal to
// a new one.
void QQuickIcon::resetCache() { resetMember(d, &QQuickIconPrivate::cache, CacheResolved, true); }

} // namespace Solvane
