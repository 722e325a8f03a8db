// Keyboard and mouse commands of a plot window: markers, the derivative curve and the coordinate labels.
#include <QLabel>
#include <QTimer>

#include "analysis/number_text.h"
#include "desktop/label_placer.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "figure/hover_cursor.h"
#include "figure/key_point.h"
#include "plot/plot_window.h"
#include "plot/notable_points.h"
#include "plot/problem_drawing.h"
#include "plot/window_keys.h"

namespace orvik {

namespace {

QString coordinate_text(double x, double y)
{
    return QString::fromStdString("(" + two_decimal_text(x) + " ; " + two_decimal_text(y) + ")");
}

constexpr int motion_label_ms = 2000;
// As red as the labels can be and still stand 4.5:1 against white.
constexpr auto coordinate_red = "#e00000";

} // namespace

void PlotWindow::der_on(const FigureEvent& event)
{
    if (event.key != "q" || trtr == 0)
        return;
    if (tr == 0) {
        derder = ax->plot(x, y9, CurveStyle{col, curve_width, true});
        tr = 1;
    } else {
        ax->remove_curve(derder);
        derder = nullptr;
        tr = 0;
    }
    fig->redraw();
    reading->announce(tr == 1 ? "derivata visibile" : "derivata nascosta");
}

// What a key does not do yet says why, and "k" says every key: a voice has no help lines to read.
void PlotWindow::tell_keys(const FigureEvent& event)
{
    if (event.key == "k")
        reading->announce(window_keys_list());
    else if (trtr == 0 && (event.key == "q" || event.key == "v" || event.key == "e"))
        reading->announce("prima sposta un cursore");
}

// Said after the cursor on the parabola has answered "v" or "e".
void PlotWindow::tell_cursor(const FigureEvent& event, const HoverCursor& cursor)
{
    if (event.key == "v")
        reading->announce(cursor.notes_enabled() ? "cursore attivo" : "cursore spento");
    else if (event.key == "e")
        reading->announce(cursor.following() ? "il cursore segue il puntatore" : "cursore fermo");
}

void PlotWindow::onkey(const FigureEvent& event)
{
    if (event.key != "a")
        return;
    // With Tab on the plot, the marker goes where the arrows put the point, wherever the pointer is.
    const bool by_keys = fig->hasFocus() && fig->focus_control() == key_point;
    if (!by_keys && !event.area)
        return;
    // Over a slider or a radio group the numbers of that area are used as they are.
    const QPointF at = by_keys ? key_point->point() : QPointF(event.x, event.y);
    txt = ax->add_text(at.x(), at.y(), "o", TextStyle{"red", 10, true});
    fig->redraw();
    reading->announce("marcatore in " + coordinate_text(at.x(), at.y()));
}

// Where the arrows' point is, said as it moves, and with what the stop is on arrival.
void PlotWindow::tell_key_point(bool arrived)
{
    const QPointF at = key_point->point();
    reading->announce(QString(arrived ? "grafico, frecce per muovere il punto, a per il marcatore; punto " : "punto ") +
                      coordinate_text(at.x(), at.y()));
}

void PlotWindow::remove_k(const FigureEvent& event)
{
    if (event.key != "d")
        return;
    if (!txt || !ax->has_text(txt)) {
        reading->announce("nessun marcatore da eliminare");
        return;
    }
    ax->remove_text(txt);
    txt = nullptr;   // only the latest marker can be deleted, and only once
    fig->redraw();
    reading->announce("marcatore eliminato");
}

void PlotWindow::remove_key(const FigureEvent& event)
{
    if (event.key != "r")
        return;
    ax->hide_texts();
    if (problem_drawing)
        problem_drawing->show_labels();
    notable->show_labels();
    fig->redraw();
    reading->announce("marcatori tolti");
}

void PlotWindow::on_press(const FigureEvent& event)
{
    if (!event.area)
        return;
    auto* label = new QLabel(coordinate_text(event.x, event.y), root);
    colour_label(label, "white", coordinate_red, 8);
    label->setMargin(0);
    label->setContentsMargins(0, 0, 0, 0);
    place_label(label, root, 0.5, 0.915);
    reading->announce(label->text());
}

// For the eye only: read out, every motion would talk without pause while the pointer crosses the
// plot, and overwrite the marker or click just said.
void PlotWindow::on_move(const FigureEvent& event)
{
    if (event.area != ax)
        return;
    auto* label = new QLabel(coordinate_text(event.x, event.y), root);
    colour_label(label, coordinate_red, "white", 10);
    place_label(label, root, 0.3, 0.915);
    // The label is the timer's context: a closed window takes its pending timers with it.
    QTimer::singleShot(motion_label_ms, Qt::PreciseTimer, label, &QObject::deleteLater);
}

} // namespace orvik
