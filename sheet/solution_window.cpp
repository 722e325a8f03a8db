#include "sheet/solution_window.h"

#include <QGuiApplication>
#include <algorithm>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include "desktop/application_icon.h"
#include "sheet/sheet_view.h"
#include "sheet/solution_html.h"

namespace orvik {

namespace {

// The object name that marks a plot window's own solution window among its children.
const char* const object_name = "orvik_solution_window";
constexpr int gap = 8;
// The narrowest share of the paper's width the window takes to stand clear of the plot window.
constexpr double narrowest_share = 0.7;

QRect available_area(const QWidget* beside)
{
    const QScreen* screen = beside ? beside->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The frame's place and the window's own size: as tall as `beside`, right of it when it fits there at
// `width`, else left of it; else narrower, down to `narrowest`, on the side with more room; else
// against the screen edge on that side, where it covers the least of `beside`. Always within the
// screen's available area.
QRect place_beside(const QWidget* beside, int width, int narrowest)
{
    const QRect screen = available_area(beside);
    if (!beside)
        return QRect(screen.left(), screen.top(), std::min(width, screen.width()), std::min(700, screen.height()));
    const QRect plot = beside->frameGeometry();
    // The new window will carry the same decorations as `beside`.
    const int decoration = plot.width() - beside->width();
    const int height = std::min(beside->height(), screen.height() - (plot.height() - beside->height()));
    const int top =
        std::clamp(plot.top(), screen.top(), screen.bottom() - height + 1 - (plot.height() - beside->height()));
    const int room_right = screen.right() - plot.right() - gap;
    const int room_left = plot.left() - screen.left() - gap;
    const int room = std::max(room_right, room_left);
    if (room_right < width + decoration && room_left < width + decoration && room >= narrowest + decoration)
        width = room - decoration;
    width = std::min(width, screen.width() - decoration);
    const int outer = width + decoration;
    int left;
    if (room_right >= outer)
        left = plot.right() + 1 + gap;
    else if (room_left >= outer)
        left = plot.left() - gap - outer;
    else if (room_left > room_right)
        left = screen.left();
    else
        left = screen.right() + 1 - outer;
    return QRect(left, top, width, height);
}

QWidget* new_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside)
{
    // A window of its own, yet a child of the plot window, so it goes when the plot window goes.
    auto* window = new QWidget(beside, Qt::Window);
    window->setObjectName(object_name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(sheet_title);
    window->setWindowIcon(application_icon());

    auto* view = new SheetView(steps, window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setFocus();

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    return window;
}

} // namespace

QWidget* open_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside)
{
    QWidget* window = new_solution_window(steps, beside);
    const int paper = window->findChild<SheetView*>()->sizeHint().width();
    const QRect place = place_beside(beside, paper, static_cast<int>(paper * narrowest_share));
    window->resize(place.size());
    window->move(place.topLeft());
    window->show();
    return window;
}

QWidget* show_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside)
{
    if (auto* open = beside->findChild<QWidget*>(object_name, Qt::FindDirectChildrenOnly)) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    return open_solution_window(steps, beside);
}

} // namespace orvik
