#pragma once

#include <QtCore/qpointer.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuickTemplates2/private/qquickheaderview_p.h>

class QQuickText;

// A cell of a horizontal or vertical header view, in fixed greys (the cells follow no colour
// set or scheme): the section's text centred on a light fill with a line along each edge,
// `cellPadding` around the text. Along the header's thickness a cell is at least as long as
// the header. The text is the entry `textRole` names, of the element for a script array, or
// the element itself without a role; nothing for a missing role or entry.
//
// Native: a view makes a cell per section, and one item with its text child costs far less
// than a rectangle and a text with their bindings.
class HeaderCell : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT
    // The delegate's model object, set by the view.
    Q_PROPERTY(QVariant model READ model WRITE setModel NOTIFY modelChanged REQUIRED FINAL)
    // The header view that shows the cell: the one it is placed in.
    Q_PROPERTY(QQuickHeaderViewBase *view READ view NOTIFY viewChanged FINAL)
    Q_PROPERTY(qreal cellPadding READ cellPadding CONSTANT FINAL)

public:
    explicit HeaderCell(QQuickItem *parent = nullptr);

    QVariant model() const;
    void setModel(const QVariant &model);
    QQuickHeaderViewBase *view() const;
    static constexpr qreal cellPadding() { return 8; }

Q_SIGNALS:
    void modelChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private Q_SLOTS:
    void updateText();
    void updateImplicitSize();

private:
    void setView(QQuickHeaderViewBase *view);

    QQuickText *m_text = nullptr;
    // The model object, held weakly: the view may destroy it before the cell.
    QPointer<QObject> m_item;
    QPointer<QQuickHeaderViewBase> m_view;
    QMetaObject::Connection m_entryConnection;
    QMetaObject::Connection m_viewConnections[4];
};
