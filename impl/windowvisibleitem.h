#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/qquickitem.h>
#include <QtQuick/qquickwindow.h>

// An item that knows whether it is in a shown window: what the attached `Window.visibility`
// tells, without an attached object per item (the busy indicator's turn stops in a hidden
// window, and indicators are many).
class WindowVisibleItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // True while the item is in a window that is not hidden.
    Q_PROPERTY(bool windowVisible READ windowVisible NOTIFY windowVisibleChanged FINAL)

public:
    explicit WindowVisibleItem(QQuickItem *parent = nullptr);

    bool windowVisible() const { return m_windowVisible; }

Q_SIGNALS:
    void windowVisibleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void updateWindowVisible();

    QPointer<QQuickWindow> m_window;
    bool m_windowVisible = false;
};
