#include "app/display_start.h"

#include "desktop/message_scope.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

namespace orvik {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::optional<MessageScope> watch;   // from the watch's start until the display answered
QString failure_advice;
std::vector<HeldMessage> held;

// The platform plugin's own words about the display come first; the toolkit's last words only say
// that no plugin could start.
QString first_complaint(const QString& last_words)
{
    for (const HeldMessage& message : held) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg && message.category.starts_with("qt.qpa"))
            return message.text;
    }
    return last_words.section('\n', 0, 0);
}

void pass_on(QtMsgType type, const char* category, const QString& text)
{
    MessageScope::pass_on(type, QMessageLogContext(nullptr, 0, nullptr, category), text);
}

void hold_while_starting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    std::cerr << "orvik: " << first_complaint(text).toStdString() << "; " << failure_advice.toStdString()
              << std::endl;
    // Ended here, inside the half-made QApplication: nothing of it may run again on the way out.
    std::_Exit(1);
}

} // namespace

void watch_display_start(const QString& advice)
{
    failure_advice = advice;
    held.clear();
    watch.emplace(hold_while_starting);
}

void display_started()
{
    watch.reset();
    for (const HeldMessage& message : held)
        pass_on(message.type, message.category.c_str(), message.text);
    held.clear();
}

} // namespace orvik
