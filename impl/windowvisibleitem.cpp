/*
 * Publishes whether the item's current window is shown. Each scene change moves the visibleChanged
 * connection to the new window; a null window counts as hidden.
 */
#include "windowvisibleitem.h"

WindowVisibleItem::WindowVisibleItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void WindowVisibleItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange || value.window == m_window)
        return;
    if (m_window)
        disconnect(m_window, &QWindow::visibleChanged, this, &WindowVisibleItem::updateWindowVisible);
    m_window = value.window;
    if (m_window)
        connect(m_window, &QWindow::visibleChanged, this, &WindowVisibleItem::updateWindowVisible);
    // Recomputed even without a signal: the new window may already be shown, or there may be none.
    updateWindowVisible();
}

void WindowVisibleItem::updateWindowVisible()
{
    const bool visible = m_window && m_window->isVisible();
    if (visible == m_windowVisible)
        return;
    m_windowVisible = visible;
    Q_EMIT windowVisibleChanged();
}
