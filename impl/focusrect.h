#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickloader_p.h>

// Keyboard focus: a loader that fills its parent and holds two rings just outside it, only
// while it is visible. Most controls never show their ring, so a hidden one is kept to a bare
// item: no bindings, no anchors, no component until it first shows.
class FocusRect : public QQuickLoader
{
    Q_OBJECT
    QML_ELEMENT
    // Corner radius of the decorated shape; the rings round correspondingly wider.
    Q_PROPERTY(qreal baseRadius READ baseRadius WRITE setBaseRadius NOTIFY baseRadiusChanged FINAL)

public:
    explicit FocusRect(QQuickItem *parent = nullptr);

    qreal baseRadius() const { return m_baseRadius; }
    void setBaseRadius(qreal radius);

Q_SIGNALS:
    void baseRadiusChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void followVisibility();

    qreal m_baseRadius = 0;
};
