#include "sheet/solution_window.h"

#include <QGuiApplication>
#include <algorithm>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

#include "desktop/application_icon.h"
#include "sheet/sheet_browser.h"
#include "sheet/solution_html.h"

namespace orvik {

namespace {

// The object name that marks a plot window's own solution window among its children.
const char* const object_name = "orvik_solution_window";
constexpr int window_width = 560;
constexpr int gap = 8;

QRect available_area(const QWidget* beside)
{
    const QScreen* screen = beside ? beside->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The frame's place and the window's own size: as tall as `beside`, right of it when it fits there,
// else left of it, else against the screen edge on the side with more room, where it covers the
// least of `beside`.
QRect place_beside(const QWidget* beside, int width)
{
    const QRect screen = available_area(beside);
    if (!beside)
        return QRect(screen.left(), screen.top(), width, std::min(700, screen.height()));
    const QRect plot = beside->frameGeometry();
    // The new window will carry the same decorations as `beside`.
    const int outer = width + plot.width() - beside->width();
    const int height = std::min(beside->height(), screen.height() - (plot.height() - beside->height()));
    const int top = std::clamp(plot.top(), screen.top(), screen.bottom() - height + 1);
    const int room_right = screen.right() - plot.right() - gap;
    const int room_left = plot.left() - screen.left() - gap;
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

    auto* browser = new SheetBrowser(steps, window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    return window;
}

} // namespace

QWidget* open_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside)
{
    QWidget* window = new_solution_window(steps, beside);
    const QRect place = place_beside(beside, window_width);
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
