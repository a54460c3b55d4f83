// `Tessaro.WheelHandler`: scrolls a flickable by the wheel turned over it or over the item
// that holds the handler (a scroll view's bars, its padding).
#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace Tessaro {

class WheelHandler : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)

public:
    explicit WheelHandler(QObject *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch();
    bool scroll(const QWheelEvent *event);

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_holder;
    QList<QPointer<QQuickItem>> m_watched;
};

} // namespace Tessaro
