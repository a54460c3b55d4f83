/*
 * Attached to a button, computes wideLeft and wideRight from its display mode and its
 * IconLabelLayout content item. It registers its dependencies with the binding being evaluated, so
 * that binding re-runs on change. The index lookups per property name are cached in statics.
 */
#include "textside.h"

#include "iconlabellayout.h"

#include <QtCore/private/qmetaobject_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlengine_p.h>
#include <QtQml/private/qqmljavascriptexpression_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

namespace {

// A property's notify signal, as the engine numbers it for a binding's dependencies.
struct Dependency
{
    int property;
    int signal;
};

Dependency dependency(const QMetaObject &type, const char *name)
{
    const int property = type.indexOfProperty(name);
    return {property, QMetaObjectPrivate::signalIndex(type.property(property).notifySignal())};
}

// Makes the binding being evaluated, if any, depend on the property.
void capture(QQmlEngine *engine, QObject *object, const Dependency &dependency)
{
    if (!engine)
        return;
    // Outside a binding evaluation no capture is active, and the read stays plain.
    if (QQmlPropertyCapture *capture = QQmlEnginePrivate::get(engine)->propertyCapture)
        capture->captureProperty(object, dependency.property, dependency.signal);
}

} // namespace

TextSide::TextSide(QObject *parent)
    : QObject(parent)
    , m_button(qobject_cast<QQuickAbstractButton *>(parent))
    , m_engine(qmlEngine(parent))
{
    // Known now, the reads' lookups find the properties at once instead of by name.
    QQmlData::ensurePropertyCache(this);
}

TextSide *TextSide::qmlAttachedProperties(QObject *object)
{
    return new TextSide(object);
}

IconLabelLayout *TextSide::layout() const
{
    static const Dependency contentItem = dependency(QQuickAbstractButton::staticMetaObject, "contentItem");
    // Capturing contentItem makes a binding re-run when the content item is replaced, not just
    // when its padding changes.
    capture(m_engine, m_button, contentItem);
    return qobject_cast<IconLabelLayout *>(m_button->contentItem());
}

bool TextSide::wideLeft() const
{
    // A non-button parent leaves m_button null; layout does not check it, so it is reached only
    // after this test.
    if (!m_button)
        return false;
    static const Dependency wide = dependency(IconLabelLayout::staticMetaObject, "wideLeftPadding");
    static const Dependency display = dependency(QQuickAbstractButton::staticMetaObject, "display");
    if (IconLabelLayout *content = layout()) {
        capture(m_engine, content, wide);
        if (content->wideLeftPadding())
            return true;
    }
    capture(m_engine, m_button, display);
    const QQuickAbstractButton::Display mode = m_button->display();
    // Otherwise TextOnly and TextUnderIcon count as wide on the left, while IconOnly and
    // TextBesideIcon give false.
    return mode == QQuickAbstractButton::TextOnly || mode == QQuickAbstractButton::TextUnderIcon;
}

bool TextSide::wideRight() const
{
    if (!m_button)
        return false;
    static const Dependency wide = dependency(IconLabelLayout::staticMetaObject, "wideRightPadding");
    IconLabelLayout *content = layout();
    if (!content)
        return false;
    capture(m_engine, content, wide);
    // Without an IconLabelLayout content item the answer is false; otherwise the layout's hasLabel
    // decides.
    return content->hasLabel();
}
