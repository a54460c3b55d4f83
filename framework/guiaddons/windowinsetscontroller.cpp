/*
 * Holds the status-bar and navigation-bar colours as QML properties, and emits each notification
 * only when a new value differs from the stored one.
 */
#include "windowinsetscontroller.h"

WindowInsetsController::WindowInsetsController(QObject *parent)
    : QObject(parent)
{
}

void WindowInsetsController::setStatusBarBackgroundColor(const QColor &color)
{
    // Setting an equal colour again emits nothing, so QML bindings do not re-evaluate.
    if (m_statusBar == color)
        return;
    m_statusBar = color;
    Q_EMIT statusBarBackgroundColorChanged();
}

void WindowInsetsController::setNavigationBarBackgroundColor(const QColor &color)
{
    if (m_navigationBar == color)
        return;
    m_navigationBar = color;
    Q_EMIT navigationBarBackgroundColorChanged();
}
