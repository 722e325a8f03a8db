#include "app/problems_link.h"

#include "app/grid_cells.h"
#include "app/problems_window.h"

#include <QColor>
#include <QKeySequence>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace orvik {

namespace {

constexpr int foot_margin = 4;

// Blue and underlined like a link on a page, with a dotted frame while it has the focus.
constexpr auto link_colour = "#1a5fb4";
constexpr auto link_style =
    "QPushButton { color: #1a5fb4; text-decoration: underline; background-color: palette(window);"
    " border: 1px solid transparent; padding: 1px 4px; }"
    " QPushButton:focus { border: 1px dotted #303030; }"
    " QPushButton:pressed { color: #0b3d73; }";

} // namespace

QPushButton* add_problems_link(QWidget* window)
{
    auto* link = new QPushButton("Altri problemi (F2)", window);
    link->setFont(arial(10));
    link->setFlat(true);
    link->setAutoDefault(false);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(link_style);
    // The face is the window's own grey; the palette says so too, for whoever reads the colours.
    QPalette palette = link->palette();
    palette.setColor(QPalette::ButtonText, QColor(link_colour));
    palette.setColor(QPalette::Button, window->palette().color(QPalette::Window));
    link->setPalette(palette);
    link->setAccessibleDescription("apre la finestra dei problemi sulla parabola");
    link->adjustSize();
    link->move((window->width() - link->width()) / 2, window->height() - link->height() - foot_margin);
    QObject::connect(link, &QPushButton::clicked, link, [] { ProblemsWindow::show(); });
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), window);
    QObject::connect(f2, &QShortcut::activated, link, [] { ProblemsWindow::show(); });
    return link;
}

} // namespace orvik
