// Key "p": the notable points shown or hidden, and their exact coordinates under the pointer.
#include <QLabel>
#include <QTimer>

#include "figure/area.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "desktop/label_placer.h"
#include "plot/notable_points.h"
#include "plot/plot_window.h"

namespace orvik {

namespace {

// Near enough to a point's ring for the pointer to rest on it.
constexpr double point_reach_px = 8;
constexpr int point_note_ms = 2000;

} // namespace

void PlotWindow::show_notable_points(bool on)
{
    if (on)
        notable->show();
    else
        notable->hide();
    fig->redraw();
}

bool PlotWindow::notable_points_shown() const
{
    return notable->shown();
}

void PlotWindow::points_key(const FigureEvent& event)
{
    if (event.key != "p")
        return;
    show_notable_points(!notable->shown());
    reading->announce(notable->shown() ? notable->reading() : QString("punti notevoli nascosti"));
}

// As a click's coordinates are shown, with the point's name and its exact coordinates.
void PlotWindow::point_note(const FigureEvent& event)
{
    if (event.area != ax)
        return;
    const std::optional<QString> text = notable->text_near(event.pixel, point_reach_px);
    if (!text)
        return;
    auto* label = new QLabel(*text, root);
    label->setObjectName("notable point");
    colour_label(label, "white", "#e00000", 8);
    label->setMargin(0);
    label->setContentsMargins(0, 0, 0, 0);
    place_label(label, root, 0.5, 0.915);
    QTimer::singleShot(point_note_ms, Qt::PreciseTimer, label, &QObject::deleteLater);
}

} // namespace orvik
