// Colours of the system's status and navigation bars. A desktop has no such bars, so the
// controller only keeps the values; a mobile platform would apply them.
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

class WindowInsetsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor statusBarBackgroundColor READ statusBarBackgroundColor WRITE setStatusBarBackgroundColor
                   NOTIFY statusBarBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor navigationBarBackgroundColor READ navigationBarBackgroundColor WRITE setNavigationBarBackgroundColor
                   NOTIFY navigationBarBackgroundColorChanged FINAL)

public:
    explicit WindowInsetsController(QObject *parent = nullptr);

    QColor statusBarBackgroundColor() const { return m_statusBar; }
    void setStatusBarBackgroundColor(const QColor &color);
    QColor navigationBarBackgroundColor() const { return m_navigationBar; }
    void setNavigationBarBackgroundColor(const QColor &color);

Q_SIGNALS:
    void statusBarBackgroundColorChanged();
    void navigationBarBackgroundColorChanged();

private:
    QColor m_statusBar;
    QColor m_navigationBar;
};
