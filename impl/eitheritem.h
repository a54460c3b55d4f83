#pragma once

#include <QtQuick/qquickitem.h>

// An item that is one of two types (a text field or a text area, a text input or a text
// edit), held with the type it is, so that code written once for both reaches either's own
// members without asking again.
template <typename A, typename B>
class EitherItem
{
public:
    // Holds item when it is an A or a B, else nothing; answers whether it holds it.
    bool set(QQuickItem *item)
    {
        m_isB = false;
        m_item = qobject_cast<A *>(item);
        if (!m_item) {
            m_item = qobject_cast<B *>(item);
            m_isB = m_item != nullptr;
        }
        return m_item;
    }

    QQuickItem *item() const { return m_item; }
    QQuickItem *operator->() const { return m_item; }
    explicit operator bool() const { return m_item != nullptr; }

    // Calls f with the item as its own type; nothing without one.
    template <typename F>
    void visit(F &&f) const
    {
        if (!m_item)
            return;
        if (m_isB)
            f(static_cast<B *>(m_item));
        else
            f(static_cast<A *>(m_item));
    }

private:
    QQuickItem *m_item = nullptr;
    bool m_isB = false;
};
