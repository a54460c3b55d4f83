#include "themehelper.h"

#include "frameworksingletons.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QVarLengthArray>
#include <QtCore/private/qmetaobject_p.h>
#include <QtQml/qqml.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/private/qqmlengine_p.h>
#include <QtQml/private/qqmljavascriptexpression_p.h>
#include <QtQml/private/qv4context_p.h>
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4qmlcontext_p.h>
#include <QtQml/private/qv4stackframe_p.h>

#include <type_traits>

namespace {

QObject *scopeObjectOf(const QV4::CppStackFrame *frame)
{
    const QV4::ExecutionContext *context = frame->context();
    for (QV4::Heap::ExecutionContext *ctx = context ? context->d() : nullptr; ctx; ctx = ctx->outer) {
        if (ctx->type == QV4::Heap::ExecutionContext::Type_QmlContext)
            return static_cast<QV4::Heap::QmlContext *>(ctx)->qml()->scopeObject;
    }
    return nullptr;
}

// The framework registers its attached theme under this name; looking it up by name keeps
// this module free of a link to the framework.
QQmlAttachedPropertiesFunc themeAttachedFunction(QObject *object)
{
    // Known once the framework's module is loaded, which Theme.qml's import guarantees;
    // the attaching function of a type never changes.
    static QQmlAttachedPropertiesFunc function = nullptr;
    if (!function) {
        if (const QMetaObject *themeType = QMetaType::fromName("Tessaro::Platform::PlatformTheme*").metaObject())
            function = qmlAttachedPropertiesFunction(object, themeType);
    }
    return function;
}

// A property of the theme as a binding reads it: its index, and its notify signal's index
// among the signals (what a capture takes).
struct ThemeProperty
{
    QMetaProperty property;
    int index = -1;
    int notifySignal = -1;
    // Read straight into a value of the expected type, without a variant in between; an
    // int-sized enumeration reads as its int.
    bool direct = false;

    template<typename T>
    void resolve(const QMetaObject *meta, const char *name)
    {
        property = meta->property(meta->indexOfProperty(name));
        index = property.isValid() ? property.propertyIndex() : -1;
        notifySignal = property.hasNotifySignal() ? QMetaObjectPrivate::signalIndex(property.notifySignal()) : -1;
        direct = property.metaType() == QMetaType::fromType<T>()
            || (std::is_same_v<T, int> && property.isEnumType() && property.metaType().sizeOf() == sizeof(int));
    }
};

// The theme's members by index, looked up once: every theme shares the framework's class.
struct ThemeMembers
{
    const QMetaObject *metaObject = nullptr;
    ThemeProperty colorSet;
    ThemeProperty backgroundColor;
    ThemeProperty textColor;
    ThemeProperty focusColor;
    int buttonSet = -1;
    int selectionSet = -1;
};

const ThemeMembers &membersOf(const QObject *theme)
{
    static ThemeMembers members;
    // A theme is a subclass (the platform plug-in's); the members are the framework's.
    const QMetaObject *meta = theme->metaObject();
    if (members.metaObject != meta) {
        members.metaObject = meta;
        members.colorSet.resolve<int>(meta, "colorSet");
        members.backgroundColor.resolve<QColor>(meta, "backgroundColor");
        members.textColor.resolve<QColor>(meta, "textColor");
        members.focusColor.resolve<QColor>(meta, "focusColor");
        // The enumeration by its name: the property itself may be declared as a plain int.
        const QMetaEnum sets = meta->enumerator(meta->indexOfEnumerator("ColorSet"));
        members.buttonSet = sets.keyToValue("Button");
        members.selectionSet = sets.keyToValue("Selection");
    }
    return members;
}

// Reads the theme's properties as a binding would, so that the running binding follows their
// changes. Each notify signal is captured once: the colours share one, and each capture
// costs the binding another guard.
class CapturedReader
{
public:
    CapturedReader(QQmlEngine *engine, QObject *theme)
        : m_capture(QQmlEnginePrivate::get(engine)->propertyCapture)
        , m_theme(theme)
    {
    }

    template<typename T>
    T read(const ThemeProperty &member)
    {
        if (member.index < 0)
            return T();
        if (m_capture && !m_captured.contains(member.notifySignal)) {
            m_capture->captureProperty(m_theme, member.index, member.notifySignal);
            if (member.notifySignal >= 0)
                m_captured.append(member.notifySignal);
        }
        if (!member.direct)
            return member.property.read(m_theme).template value<T>();
        T value{};
        int status = -1;
        void *argv[] = {&value, nullptr, &status};
        QMetaObject::metacall(m_theme, QMetaObject::ReadProperty, member.index, argv);
        return value;
    }

private:
    QQmlPropertyCapture *m_capture;
    QObject *m_theme;
    QVarLengthArray<int, 4> m_captured;
};

} // namespace

QObject *ThemeHelper::callerScope() const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    // A binding being evaluated is the one that captures what it reads: its expression
    // names the item it belongs to, also when the call comes through a function of another
    // object (`root.sep()`), whose frame would name that object. A signal handler captures
    // nothing, so a handler's call, even one made while a binding runs, goes by its frames.
    if (const QQmlPropertyCapture *capture = QQmlEnginePrivate::get(engine)->propertyCapture) {
        if (const QQmlJavaScriptExpression *expression = capture->expression) {
            QObject *scope = expression->scopeObject();
            if (scope && scope != this)
                return scope;
        }
    }
    for (const QV4::CppStackFrame *frame = engine->handle()->currentStackFrame; frame;
         frame = frame->parentFrame()) {
        QObject *scope = scopeObjectOf(frame);
        if (scope && scope != this)
            return scope;
    }
    return nullptr;
}

QObject *ThemeHelper::callerTheme() const
{
    QObject *target = callerScope();
    if (!target)
        target = const_cast<ThemeHelper *>(this);
    const QQmlAttachedPropertiesFunc attach = themeAttachedFunction(target);
    return attach ? qmlAttachedPropertiesObject(target, attach, true) : nullptr;
}

QColor ThemeHelper::separatorColor() const
{
    return separatorColorOf(callerTheme(), false);
}

QColor ThemeHelper::buttonSeparatorColor() const
{
    return separatorColorOf(callerTheme(), true);
}

QColor ThemeHelper::separatorColorOf(QObject *theme, bool buttonRatio) const
{
    QQmlEngine *engine = qmlEngine(this);
    if (!theme || !engine)
        return {};
    const ThemeMembers &members = membersOf(theme);
    CapturedReader reader(engine, theme);
    const auto background = reader.read<QColor>(members.backgroundColor);
    const auto text = reader.read<QColor>(members.textColor);
    if (buttonRatio)
        return separatorColorHelper(background, text, ButtonSeparatorRatio);
    const int set = reader.read<int>(members.colorSet);
    if (set == members.selectionSet)
        return reader.read<QColor>(members.focusColor);
    return separatorColorHelper(background, text, set == members.buttonSet ? ButtonSeparatorRatio : SeparatorRatio);
}

bool ThemeHelper::resolveColorUtils() const
{
    if (m_colorUtils)
        return true;
    QObject *utils = frameworkColorUtils(this);
    if (!utils)
        return false;
    const QMetaObject *meta = utils->metaObject();
    m_brightnessForColor = meta->method(meta->indexOfMethod("brightnessForColor(QColor)"));
    m_linearInterpolation = meta->method(meta->indexOfMethod("linearInterpolation(QColor,QColor,double)"));
    const QMetaEnum brightness = meta->enumerator(meta->indexOfEnumerator("Brightness"));
    m_light = brightness.keyToValue("Light");
    if (!m_brightnessForColor.isValid() || !m_linearInterpolation.isValid())
        return false;
    m_colorUtils = utils;
    return true;
}

QColor ThemeHelper::separatorColorHelper(const QColor &bg, const QColor &fg, qreal baseRatio) const
{
    if (!resolveColorUtils())
        return {};
    int brightness = -1;
    // The enum travels as its underlying int: the framework's type is not known here.
    void *brightnessArgs[] = {&brightness, const_cast<QColor *>(&bg)};
    QMetaObject::metacall(m_colorUtils, QMetaObject::InvokeMetaMethod, m_brightnessForColor.methodIndex(), brightnessArgs);
    const double ratio = brightness == m_light ? baseRatio : baseRatio / 2;
    QColor result;
    void *interpolationArgs[] = {&result, const_cast<QColor *>(&bg), const_cast<QColor *>(&fg),
                                 const_cast<double *>(&ratio)};
    QMetaObject::metacall(m_colorUtils, QMetaObject::InvokeMetaMethod, m_linearInterpolation.methodIndex(), interpolationArgs);
    return result;
}
