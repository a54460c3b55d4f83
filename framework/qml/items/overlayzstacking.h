// `Tessaro.OverlayZStacking`: attached to a pop-up, a z that stacks it above the pop-ups it
// opens from.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace Tessaro {

class OverlayZStacking : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(Tessaro::OverlayZStacking)
    QML_UNCREATABLE("OverlayZStacking is an attached property")
    Q_PROPERTY(qreal z READ z NOTIFY zChanged FINAL)

public:
    explicit OverlayZStacking(QObject *parent);

    qreal z() const { return m_z; }

    static OverlayZStacking *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void zChanged();

private Q_SLOTS:
    void update();

private:

    qreal m_z = 1;
};

} // namespace Tessaro
