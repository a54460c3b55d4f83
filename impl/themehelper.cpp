#include "themehelper.h"

#include <QMetaType>
#include <QtQml/qqml.h>
#include <QtQml/qqmlengine.h>
#include <QtQml/private/qv4context_p.h>
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4qmlcontext_p.h>
#include <QtQml/private/qv4stackframe_p.h>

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
    // Known once the framework's module is loaded, which Theme.qml's import guarantees.
    static const QMetaObject *themeType = nullptr;
    if (!themeType)
        themeType = QMetaType::fromName("Tessaro::Platform::PlatformTheme*").metaObject();
    return themeType ? qmlAttachedPropertiesFunction(object, themeType) : nullptr;
}

} // namespace

QObject *ThemeHelper::callerScope() const
{
    const QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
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
