// `Tessaro.WheelHandler`: scrolls a flickable by the wheel turned over it or over the item
// that holds the handler (a scroll view's bars, its padding).
#pragma once

#include <QBasicTimer>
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
    ~WheelHandler() override;

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void targetChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void watch();
    bool scroll(const QWheelEvent *event);
    void startMovement(bool horizontal, bool vertical);
    void endMovement();

    QPointer<QQuickItem> m_target;
    QPointer<QQuickItem> m_holder;
    QList<QPointer<QQuickItem>> m_watched;
    // The flickable this handler set moving, and on which axes; the movement ends when
    // the wheel has rested for a moment.
    QPointer<QQuickItem> m_moving;
    bool m_movingHorizontally = false;
    bool m_movingVertically = false;
    QBasicTimer m_restTimer;
};

} // namespace Tessaro
