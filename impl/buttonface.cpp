/*
 * A button's face: a rectangle whose fill and border colours follow the theme attached to
 * themeItem(), plus a shadow child and a focus-rect child made from module QML documents. Setters
 * store their state and call updateFill(), updateBorder() or updateShadow(); the first two do
 * nothing until componentComplete() sets m_complete. A fill colour set from QML turns the theme
 * fill off entirely. Colour changes pass through write(), which creates a ColorFade the first time
 * a highlight turns on and from then on enables it only while highlighted.
 */
#include "buttonface.h"

#include "colorfade.h"
#include "modulecomponent.h"
#include "themehelper.h"

#include <QtQml/qqmlcomponent.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/qqmlproperty.h>
#include <QtQml/private/qqmldata_p.h>

using namespace Qt::StringLiterals;

ButtonFace::ButtonFace(QQuickItem *parent)
    : CornerRectangle(parent)
{
    // The plain rectangle's two settings.
    border()->setWidth(0);
    border()->setPixelAligned(false);
}

void ButtonFace::setHighlightBackground(bool highlight)
{
    if (m_highlightBackground == highlight)
        return;
    m_highlightBackground = highlight;
    updateFill();
    Q_EMIT highlightBackgroundChanged();
}

void ButtonFace::setHighlightBorder(bool highlight)
{
    if (m_highlightBorder == highlight)
        return;
    m_highlightBorder = highlight;
    updateBorder();
    Q_EMIT highlightBorderChanged();
}

void ButtonFace::setFlat(bool flat)
{
    if (m_flat == flat)
        return;
    m_flat = flat;
    updateFill();
    updateShadow();
    Q_EMIT flatChanged();
}

void ButtonFace::setEditable(bool editable)
{
    if (m_editable == editable)
        return;
    m_editable = editable;
    updateShadow();
    Q_EMIT editableChanged();
}

void ButtonFace::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    updateShadow();
    Q_EMIT downChanged();
}

void ButtonFace::setVisualFocus(bool visualFocus)
{
    if (m_visualFocus == visualFocus)
        return;
    m_visualFocus = visualFocus;
    if (m_focusRect)
        m_focusRect->setVisible(visualFocus);
    Q_EMIT visualFocusChanged();
}

void ButtonFace::setIdleBorderColor(const QColor &color)
{
    if (m_idleBorderColor == color)
        return;
    m_idleBorderColor = color;
    updateBorder();
    Q_EMIT idleBorderColorChanged();
}

void ButtonFace::componentComplete()
{
    CornerRectangle::componentComplete();
    static const int colorIndex = QQuickRectangle::staticMetaObject.indexOfProperty("color");
    const QQmlData *data = QQmlData::get(this);
    // White is QQuickRectangle's default colour, so a binding on color or any non-white value
    // counts as a fill chosen in QML; a plain white assignment does not.
    m_fillGiven = (data && data->hasBindingBit(colorIndex)) || color() != QColor(Qt::white);

    m_theme = ThemeAccess::attachedTheme(themeItem(), true);
    if (m_theme) {
        static const QMetaMethod read = staticMetaObject.method(staticMetaObject.indexOfSlot("readTheme()"));
        connect(m_theme, ThemeAccess::colorsChangedSignal(m_theme), this, read);
    }
    // Runs while m_complete is false, so updateFill() and updateBorder() return early and the
    // colours are set directly below.
    readTheme();
    // The first colours at once, as a binding's first value: only changes fade.
    if (!m_fillGiven)
        setColor(fillColor());
    border()->setColor(borderColor());
    // From here on colour changes go through write() and may fade.
    m_complete = true;

    makeShadow();
    m_focusRect = makeChild(u"FocusRect.qml"_s);
    if (m_focusRect) {
        m_focusRect->setVisible(m_visualFocus);
        m_focusRect->setProperty("baseRadius", radius());
    }
    // Later radius changes are forwarded to both children.
    connect(this, &QQuickRectangle::radiusChanged, this, [this] {
        if (m_focusRect)
            m_focusRect->setProperty("baseRadius", radius());
        if (m_shadow)
            m_shadow->setProperty("radius", radius());
    });
}

QQuickItem *ButtonFace::makeChild(const QString &document)
{
    QQmlContext *context = qmlContext(this);
    if (!context)
        return nullptr;
    QQmlComponent *component = moduleComponent(context->engine(), document);
    // Creation is split so the item has this face as parent and parent item before its creation
    // completes.
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // A document whose root is not an item is discarded and the child is left absent.
        delete object;
        return nullptr;
    }
    item->setParent(this);
    item->setParentItem(this);
    component->completeCreate();
    return item;
}

void ButtonFace::makeShadow()
{
    // The face's shape one pixel lower; the face's states decide when it shows.
    m_shadow = makeChild(u"SmallBoxShadow.qml"_s);
    if (m_shadow)
        m_shadow->setProperty("radius", radius());
    updateShadow();
}

void ButtonFace::itemChange(ItemChange change, const ItemChangeData &value)
{
    CornerRectangle::itemChange(change, value);
    if (change == ItemEnabledHasChanged)
        updateShadow();
}

void ButtonFace::readTheme()
{
    if (!m_theme)
        return;
    m_backgroundColor = ThemeAccess::backgroundColor(m_theme);
    m_alternateBackgroundColor = ThemeAccess::alternateBackgroundColor(m_theme);
    m_focusColor = ThemeAccess::focusColor(m_theme);
    // Valid also while the theme has no colours yet (it colours a hidden item when shown).
    const QColor flatColor = QColor::fromRgbF(m_backgroundColor.redF(), m_backgroundColor.greenF(),
                                              m_backgroundColor.blueF(), 0);
    // Emitted only when the value differs, e.g. when the theme's background changes.
    if (flatColor != m_flatColor) {
        m_flatColor = flatColor;
        Q_EMIT flatColorChanged();
    }
    updateFill();
    updateBorder();
}

void ButtonFace::updateFill()
{
    if (!m_complete || m_fillGiven)
        return;
    // Fades only while the background is highlighted.
    write(m_fillFade, this, fillColor(), m_highlightBackground);
}

QColor ButtonFace::fillColor() const
{
    return m_highlightBackground ? m_alternateBackgroundColor : m_flat ? m_flatColor : m_backgroundColor;
}

QColor ButtonFace::borderColor() const
{
    return m_highlightBorder ? m_focusColor : m_idleBorderColor;
}

void ButtonFace::updateBorder()
{
    if (!m_complete)
        return;
    write(m_borderFade, border(), borderColor(), m_highlightBorder);
}

void ButtonFace::write(ColorFade *&fade, QObject *target, const QColor &color, bool fades)
{
    // Example: the first highlight creates the fade; when the highlight turns off, the fade stays
    // but is disabled, so the new colour is written at once.
    if (!fade && fades) {
        fade = new ColorFade(this);
        // The fade takes its duration from the engine.
        QQmlEngine::setContextForObject(fade, qmlContext(this));
        fade->setTarget(QQmlProperty(target, u"color"_s));
        fade->componentFinalized();
    }
    if (fade) {
        fade->setEnabled(fades);
        fade->write(QVariant::fromValue(color));
    } else if (target == this) {
        setColor(color);
    } else {
        border()->setColor(color);
    }
}

void ButtonFace::updateShadow()
{
    if (!m_shadow)
        return;
    // Pressing hides the shadow by opacity only; flat, editable or disabled faces hide it
    // entirely.
    m_shadow->setOpacity(m_down ? 0 : 1);
    m_shadow->setVisible(!m_editable && !m_flat && isEnabled());
}

QQuickItem *ParentThemeFace::themeItem()
{
    // A face with no parent item takes the theme from itself.
    return parentItem() ? parentItem() : this;
}
