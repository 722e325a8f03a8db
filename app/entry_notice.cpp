#include "app/entry_notice.h"

#include "desktop/label_placer.h"
#include "access/speech_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace orvik {

namespace {

constexpr int side_margin = 8;
constexpr auto notice_name = "refusal notice";
constexpr auto announcer_name = "announcer";

// On Linux a screen reader speaks an object of the notification role the moment it shows, while the
// toolkit's bridge there passes no alert event on; so the notice takes that role.
QAccessibleInterface* notification_access(const QString& class_name, QObject* object)
{
    if (class_name != "QLabel" || (object->objectName() != notice_name && object->objectName() != announcer_name))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

// Centred in the room between `above` and the window's bottom edge, as wide as the window allows.
void place_below(QLabel* notice, const QWidget* above)
{
    const QWidget* window = notice->parentWidget();
    const int width = window->width() - 2 * side_margin;
    const int height = notice->heightForWidth(width);
    const int room_top = above->geometry().bottom() + 1;
    const int top = room_top + (window->height() - room_top - height) / 2;
    notice->setGeometry(side_margin, top, width, height);
}

void install_notification_access()
{
    static const bool access_installed = (QAccessible::installFactory(notification_access), true);
    Q_UNUSED(access_installed);
}

} // namespace

QLabel* make_announcer(QWidget* window)
{
    install_notification_access();
    auto* announcer = new QLabel(window);
    announcer->setObjectName(announcer_name);
    // One transparent pixel in the window's corner, with no text to draw.
    announcer->setGeometry(0, 0, 1, 1);
    announcer->hide();
    return announcer;
}

// Shown anew with its new name: on Linux a screen reader speaks a notification as it shows.
void announce(QLabel* announcer, const QString& text)
{
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show();
}

QLabel* make_refusal_notice(QWidget* window)
{
    install_notification_access();
    auto* notice = new QLabel(window);
    notice->setObjectName(notice_name);
    notice->setTextFormat(Qt::PlainText);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignCenter);
    notice->setMargin(4);
    colour_label(notice, "white", "#a00", 11);
    notice->hide();
    return notice;
}

void tell_refusal(QLabel* notice, const QString& why, const QWidget* above)
{
    notice->setText(why);
    notice->setAccessibleName(QString::fromStdString(speech_text(why.toStdString())));
    place_below(notice, above);
    notice->show();
    QAccessibleEvent alert(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace orvik
