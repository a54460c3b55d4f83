#include "textside.h"

#include "iconlabellayout.h"

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

TextSide::TextSide(QObject *parent)
    : QObject(parent)
    , m_button(qobject_cast<QQuickAbstractButton *>(parent))
{
    if (!m_button)
        return;
    // The button owns this object, so neither connection outlives either end.
    connect(m_button, &QQuickControl::contentItemChanged, this, &TextSide::followContentItem);
    connect(m_button, &QQuickAbstractButton::displayChanged, this, &TextSide::update);
    followContentItem();
}

TextSide *TextSide::qmlAttachedProperties(QObject *object)
{
    return new TextSide(object);
}

void TextSide::followContentItem()
{
    disconnect(m_layoutLeft);
    disconnect(m_layoutRight);
    if (auto *layout = qobject_cast<IconLabelLayout *>(m_button->contentItem())) {
        m_layoutLeft = connect(layout, &IconLabelLayout::wideLeftPaddingChanged, this, &TextSide::update);
        m_layoutRight = connect(layout, &IconLabelLayout::hasLabelChanged, this, &TextSide::update);
    }
    update();
}

void TextSide::update()
{
    // Read afresh rather than kept: a content item destroyed in place leaves no layout.
    const auto *layout = qobject_cast<IconLabelLayout *>(m_button->contentItem());
    const QQuickAbstractButton::Display display = m_button->display();
    const bool left = (layout && layout->wideLeftPadding()) || display == QQuickAbstractButton::TextOnly
        || display == QQuickAbstractButton::TextUnderIcon;
    const bool right = layout && layout->hasLabel();
    const bool leftChanged = left != m_wideLeft;
    const bool rightChanged = right != m_wideRight;
    m_wideLeft = left;
    m_wideRight = right;
    if (leftChanged)
        Q_EMIT wideLeftChanged();
    if (rightChanged)
        Q_EMIT wideRightChanged();
}
