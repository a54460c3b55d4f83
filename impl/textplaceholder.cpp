/*
 * Mirrors the text field or text area it is parented to. Each parent change re-links the control's
 * signals, and each signal calls one slot that copies only that value. The slots do nothing before
 * completion, when updateAll copies everything once. Visibility takes two steps: updateVisible
 * records blankness, and updateShown weighs it against focus and alignment.
 */
#include "textplaceholder.h"

#include <QtQuickTemplates2/private/qquicktextarea_p.h>
#include <QtQuickTemplates2/private/qquicktextfield_p.h>

TextPlaceholder::TextPlaceholder(QQuickItem *parent)
    : QQuickText(parent)
{
    setTextFormat(QQuickText::PlainText);
    setElideMode(QQuickText::ElideRight);
}

// Instantiated through visit for whichever of the two control types the item is; text, pre-edit
// and focus changes all end in updateShown, and padding and size changes in updateGeometry.
template <typename Control>
void TextPlaceholder::connectTo(Control *control)
{
    connect(control, &Control::placeholderTextChanged, this, &TextPlaceholder::updateText);
    connect(control, &Control::fontChanged, this, &TextPlaceholder::updateFont);
    connect(control, &Control::placeholderTextColorChanged, this, &TextPlaceholder::updateColor);
    connect(control, &Control::horizontalAlignmentChanged, this, &TextPlaceholder::updateAlignment);
    connect(control, &Control::verticalAlignmentChanged, this, &TextPlaceholder::updateAlignment);
    connect(control, &Control::renderTypeChanged, this, &TextPlaceholder::updateRenderType);
    connect(control, &Control::textChanged, this, &TextPlaceholder::updateVisible);
    connect(control, &Control::preeditTextChanged, this, &TextPlaceholder::updateVisible);
    connect(control, &QQuickItem::activeFocusChanged, this, &TextPlaceholder::updateShown);
    connect(control, &Control::topPaddingChanged, this, &TextPlaceholder::updateGeometry);
    connect(control, &Control::leftPaddingChanged, this, &TextPlaceholder::updateGeometry);
    connect(control, &Control::rightPaddingChanged, this, &TextPlaceholder::updateGeometry);
    connect(control, &Control::bottomPaddingChanged, this, &TextPlaceholder::updateGeometry);
    connect(control, &QQuickItem::widthChanged, this, &TextPlaceholder::updateGeometry);
    connect(control, &QQuickItem::heightChanged, this, &TextPlaceholder::updateGeometry);
}

void TextPlaceholder::follow(QQuickItem *item)
{
    // Drops every link from the old control to this item, since the new parent may be another
    // control or none.
    if (m_control)
        disconnect(m_control.item(), nullptr, this, nullptr);
    // When set fails the item is no text control, and nothing is linked.
    if (m_control.set(item))
        m_control.visit([this](auto *control) { connectTo(control); });
}

void TextPlaceholder::componentComplete()
{
    // The base runs first, so isComponentComplete is already true when updateAll checks it.
    QQuickText::componentComplete();
    updateAll();
}

void TextPlaceholder::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickText::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        // A new parent re-links and copies everything; before completion updateAll returns at
        // once, leaving this to componentComplete.
        follow(value.item);
        updateAll();
    }
}

void TextPlaceholder::updateAll()
{
    // While the control is being built its values arrive one by one: taken once, at the end.
    if (!isComponentComplete() || !m_control)
        return;
    updateText();
    updateFont();
    updateColor();
    updateAlignment(); // and the visibility, which depends on it
    updateRenderType();
    updateGeometry();
}

void TextPlaceholder::updateText()
{
    if (isComponentComplete())
        m_control.visit([this](auto *control) { setText(control->placeholderText()); });
}

void TextPlaceholder::updateFont()
{
    if (isComponentComplete())
        m_control.visit([this](auto *control) { setFont(control->font()); });
}

void TextPlaceholder::updateColor()
{
    if (isComponentComplete())
        m_control.visit([this](auto *control) { setColor(control->placeholderTextColor()); });
}

void TextPlaceholder::updateAlignment()
{
    if (!isComponentComplete())
        return;
    m_control.visit([this](auto *control) {
        setHAlign(QQuickText::HAlignment(control->hAlign()));
        setVAlign(QQuickText::VAlignment(control->vAlign()));
    });
    // Called after setHAlign, so updateShown compares against the new alignment.
    updateVisible();
}

void TextPlaceholder::updateRenderType()
{
    if (isComponentComplete())
        m_control.visit([this](auto *control) { setRenderType(QQuickText::RenderType(control->renderType())); });
}

void TextPlaceholder::updateVisible()
{
    if (!isComponentComplete())
        return;
    // For example, an empty field while an input method composes a character has length 0 but
    // non-empty pre-edit text, so m_blank is false and the placeholder hides.
    m_control.visit([this](auto *control) { m_blank = control->length() == 0 && control->preeditText().isEmpty(); });
    updateShown();
}

// Reads the control only as an item: a control being destroyed loses its focus when it is
// no text control any more. The alignment is the control's, copied to this text.
void TextPlaceholder::updateShown()
{
    // For example, blank, focused and centred hides it; blank, focused and left-aligned keeps it
    // shown; any text hides it regardless of focus.
    if (isComponentComplete() && m_control)
        setVisible(m_blank && (!m_control->hasActiveFocus() || hAlign() != QQuickText::AlignHCenter));
}

void TextPlaceholder::updateGeometry()
{
    if (!isComponentComplete())
        return;
    m_control.visit([this](auto *control) {
        setPosition(QPointF(control->leftPadding(), control->topPadding()));
        // For example, a control 200 wide with 8 left and 8 right padding gives a text 184 wide
        // starting at x 8.
        setSize(QSizeF(control->width() - control->leftPadding() - control->rightPadding(),
                       control->height() - control->topPadding() - control->bottomPadding()));
    });
}
