#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickloader_p.h>

// A Loader for a decoration that shows only in some states. While it holds no item it reports
// the size its decoration will have (`decorationImplicitWidth` and `decorationImplicitHeight`,
// 0 by default: no room for what does not show), so a control made while it is hidden, with
// the loader inactive, takes the size it will have once shown. (Qt's Loader keeps the size of
// the last item it held, and its implicit size is read-only in QML.)
class DecorationLoader : public QQuickLoader
{
    Q_OBJECT
    Q_PROPERTY(qreal decorationImplicitWidth READ decorationImplicitWidth WRITE setDecorationImplicitWidth
                   NOTIFY decorationImplicitWidthChanged FINAL)
    Q_PROPERTY(qreal decorationImplicitHeight READ decorationImplicitHeight WRITE setDecorationImplicitHeight
                   NOTIFY decorationImplicitHeightChanged FINAL)
    QML_ELEMENT

public:
    explicit DecorationLoader(QQuickItem *parent = nullptr);

    qreal decorationImplicitWidth() const { return m_decorationImplicitWidth; }
    void setDecorationImplicitWidth(qreal width);
    qreal decorationImplicitHeight() const { return m_decorationImplicitHeight; }
    void setDecorationImplicitHeight(qreal height);

Q_SIGNALS:
    void decorationImplicitWidthChanged();
    void decorationImplicitHeightChanged();

private:
    void reportEmptySize();

    qreal m_decorationImplicitWidth = 0;
    qreal m_decorationImplicitHeight = 0;
};
