#pragma once

#include "eitheritem.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquicktext_p.h>

class QQuickTextArea;
class QQuickTextField;

// The placeholder text of a text field or text area: placed as the text control's child, it
// fills the control's padded area and shows the control's placeholder text, font, placeholder
// colour, alignments and render type, as plain text elided on the right. It shows while the
// control holds no text (committed or being composed), and gives way to focus when centred,
// where it would sit under the cursor.
//
// Written natively: one object follows what both template types offer, which a shared QML
// document can read only untyped.
class TextPlaceholder : public QQuickText
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TextPlaceholder(QQuickItem *parent = nullptr);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private Q_SLOTS:
    void updateText();
    void updateFont();
    void updateColor();
    void updateAlignment();
    void updateRenderType();
    void updateVisible();
    void updateShown();
    void updateGeometry();

private:
    template <typename Control>
    void connectTo(Control *control);
    void follow(QQuickItem *item);
    void updateAll();

    EitherItem<QQuickTextField, QQuickTextArea> m_control;
    // The control holds no text, committed or being composed.
    bool m_blank = true;
};
