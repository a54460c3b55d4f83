#pragma once

#include "eitheritem.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QtCore/qobject.h>

class QQuickItem;
class QQuickTextArea;
class QQuickTextField;
class QQuickLoader;

// The touch pieces of a text field or text area that follow the control natively. Declared
// inside the control's touch edit bar (a loader, the control's child), it holds the two
// selection handles (`CursorHandle`, the control's children) while tablet mode is on and
// none otherwise; it makes the bar ready on focus gained in tablet mode, takes it down on
// focus lost, and opens its pop-up when text gets selected in tablet mode.
//
// Written natively: two loaders and two signal handlers in each control cost many times
// this one object; the handles are made only in tablet mode.
class TextEditTouch : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit TextEditTouch(QObject *parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;

private Q_SLOTS:
    void updateHandles();

private:
    template <typename Control>
    void followSelection(Control *control);
    bool tabletMode() const;
    QQuickLoader *bar() const;
    void focusChanged();
    void openPopup();

    EitherItem<QQuickTextField, QQuickTextArea> m_control;
    QMetaObject::Connection m_selection;
    QObject *m_settings = nullptr;
    QObject *m_startHandle = nullptr;
    QObject *m_endHandle = nullptr;
};
