#include "desktop/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

QSize fitted_size(QSize wanted, QSize room, Shrink shrink)
{
    if (shrink == Shrink::none || (wanted.width() <= room.width() && wanted.height() <= room.height()))
        return wanted;
    if (shrink == Shrink::each_side)
        return wanted.boundedTo(room);
    const double factor = std::min(double(room.width()) / wanted.width(), double(room.height()) / wanted.height());
    return QSize(std::max(1, int(std::floor(wanted.width() * factor))),
                 std::max(1, int(std::floor(wanted.height() * factor))));
}

// Where a window of `length` starts along one side: at `wanted` if it ends inside the room, else as far
// back as it must, but never before the room's start.
int fitted_start(int wanted, int length, int room_start, int room_length)
{
    return std::max(room_start, std::min(wanted, room_start + room_length - length));
}

// The frame around a window: as the platform tells it where it knows it before the window shows (a
// window manager tells it once the window is on the screen), else as around the windows already shown
// (none without one).
QMargins frame_of(QWidget* window)
{
    window->winId(); // the platform's window, which knows its frame where any does
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown == window || !shown->isVisible() || shown->isMinimized())
            continue;
        const QRect inside = shown->geometry(), outside = shown->frameGeometry();
        const QMargins frame(inside.left() - outside.left(), inside.top() - outside.top(),
                             outside.right() - inside.right(), outside.bottom() - inside.bottom());
        if (!frame.isNull())
            return frame;
    }
    return {};
}

const QScreen* screen_at(QPoint point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QRect fitted(QRect wanted, QRect room, Shrink shrink)
{
    const QSize size = fitted_size(wanted.size(), room.size(), shrink);
    return QRect(QPoint(fitted_start(wanted.x(), size.width(), room.x(), room.width()),
                        fitted_start(wanted.y(), size.height(), room.y(), room.height())),
                 size);
}

void open_inside_screen(QWidget* window, QRect wanted, Shrink shrink)
{
    const QScreen* screen = screen_at(wanted.center());
    if (!screen) {
        window->setGeometry(wanted);
        return;
    }
    const QRect room = screen->availableGeometry().marginsRemoved(frame_of(window));
    window->setGeometry(fitted(wanted, room, shrink));
}

void move_inside_screen(QWidget* window, QPoint wanted)
{
    const QRect outside(wanted, window->size().grownBy(frame_of(window)));
    const QScreen* screen = screen_at(outside.center());
    window->move(screen ? fitted(outside, screen->availableGeometry(), Shrink::none).topLeft() : wanted);
}

void open_inside_screen(QWidget* window, QSize wanted, Shrink shrink)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect placed(QPoint(0, 0), wanted);
    if (screen)
        placed.moveCenter(screen->availableGeometry().center());
    open_inside_screen(window, placed, shrink);
}

} // namespace orvik
