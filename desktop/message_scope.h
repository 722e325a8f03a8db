#pragma once
#include <QString>
#include <QtGlobal>

namespace orvik {

// While it lives, every message of the toolkit (its warnings, above all) goes first to `handler`,
// which keeps it, drops it or hands it on with pass_on to whatever handled messages before. Scopes
// nest, the newest first, and each ends before the one it began in; the last to end puts back the
// toolkit's handler of before the first.
class MessageScope {
public:
    using Handler = void (*)(QtMsgType type, const QMessageLogContext& context, const QString& message);

    explicit MessageScope(Handler handler);
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

    // From inside a handler: the message to the scope around this one, or to the toolkit's own
    // handler (the error output, when there was none).
    static void pass_on(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    static void serve(const MessageScope* scope, QtMsgType type, const QMessageLogContext& context,
                      const QString& message);
    static void dispatch(QtMsgType type, const QMessageLogContext& context, const QString& message);

    Handler handler_;
    const MessageScope* outer_;
};

} // namespace orvik
