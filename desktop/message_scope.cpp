/*
 * Routes Qt's messages through a chain of scopes linked by outer_, with innermost at its head.
 * Only a scope with none around it installs dispatch, which starts at the head; pass_on goes one
 * scope outwards, and past the last one the message reaches the earlier handler or the error
 * output.
 */
#include "desktop/message_scope.h"

#include <atomic>
#include <iostream>

namespace orvik {

namespace {

// Set and cleared on the main thread; messages may come from any thread, the drawing pool's too.
std::atomic<const MessageScope*> innermost{nullptr};
QtMessageHandler before_all = nullptr;
thread_local const MessageScope* serving = nullptr; // the scope whose handler runs on this thread

} // namespace

MessageScope::MessageScope(Handler handler) : handler_(handler), outer_(innermost.load())
{
    if (!outer_)
        before_all = qInstallMessageHandler(dispatch);
    innermost.store(this);
}

MessageScope::~MessageScope()
{
    innermost.store(outer_);
    if (!outer_)
        qInstallMessageHandler(before_all);
}

void MessageScope::pass_on(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // With no handler running on this thread, the message starts at the innermost scope.
    serve(serving ? serving->outer_ : innermost.load(), type, context, message);
}

void MessageScope::serve(const MessageScope* scope, QtMsgType type, const QMessageLogContext& context,
                         const QString& message)
{
    if (!scope) {
        if (before_all)
            before_all(type, context, message);
        else
            std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
        return;
    }
    // Put back afterwards because pass_on re-enters here: once an outer handler returns, the inner
    // one is again the scope being served.
    const MessageScope* was = serving;
    serving = scope;
    scope->handler_(type, context, message);
    serving = was;
}

void MessageScope::dispatch(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    serve(innermost.load(), type, context, message);
}

} // namespace orvik
