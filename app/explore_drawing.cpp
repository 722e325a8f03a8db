// The explore window's picture: at every move the parabola, its axis, directrix, vertex and focus
// drawn anew with their labels and the title's line; the trace and the ghosts under them.
#include "app/explore_window.h"

#include "analysis/explore_texts.h"
#include "analysis/parabola_analysis.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/figure_reading.h"
#include "analysis/sampling.h"
#include "figure/slider.h"

#include <cmath>
#include <numbers>

namespace orvik {

namespace {

constexpr int parabola_samples = 200;
constexpr double mark_radius = 0.18; // of the vertex and focus circles, in x units
constexpr double label_gap = 0.55;   // between a mark and its label, in data units

const CurveStyle parabola_style{"blue", 1.5};
const CurveStyle axis_style{"#555", 1, true};
const CurveStyle directrix_style{"#a0a", 1, true};
const CurveStyle vertex_style{"#c00", 2};
const CurveStyle focus_style{"#070", 2};
const CurveStyle trace_style{"#e67e00", 1.5};
// A light colour rather than a faded one: the same look on the white area, without the cost of
// blending every ghost into what lies under it at every move.
const CurveStyle ghost_style{"#b3bfe6", 1};

} // namespace

void ExploreWindow::moved(char coefficient)
{
    const CoefficientSet now = values();
    if (trace_on)
        extend_trace(coefficient, now);
    draw();
    show_in_field(coefficient);
    // A sweep would flood a screen reader with sixty lines a second: it is told where the sweep stopped.
    if (!animated)
        reading->announce(QString::fromStdString(move_announcement(coefficient, now)));
}

void ExploreWindow::draw()
{
    const CoefficientSet now = values();
    clear_drawing();
    draw_trace();
    if (now.a != 0) {
        draw_parabola(now);
        draw_marks(now);
    }
    if (const std::optional<std::string> line = explored_title(now)) {
        ax->set_title(QString::fromStdString(*line));
        reading->set_title(ax);
    }
}

void ExploreWindow::clear_drawing()
{
    for (Curve* curve : drawn)
        ax->remove_curve(curve);
    for (Text* text : marks)
        ax->remove_text(text);
    drawn.clear();
    marks.clear();
    parabola_curve = nullptr;
}

namespace {

// Where the parabola is in the view, or just beyond its edge that it opens to: all its samples go
// there, so a narrow parabola is as smooth as a wide one, and none are spent off the view.
std::vector<double> visible_sampling(const Area& area, double a, double b, double c)
{
    const double height = area.view_top() - area.view_bottom();
    const double edge = a > 0 ? area.view_top() + height : area.view_bottom() - height;
    // a·x² + b·x + (c − edge) = 0: the parabola is on the view's side of the edge between the roots.
    const double discriminant = b * b - 4 * a * (c - edge);
    if (discriminant <= 0)
        return {};
    const double root = std::sqrt(discriminant);
    const double x1 = (-b - root) / (2 * a), x2 = (-b + root) / (2 * a);
    const double from = std::max(area.view_left(), std::min(x1, x2));
    const double to = std::min(area.view_right(), std::max(x1, x2));
    if (!(from < to))
        return {};
    return even_sampling(from, to, parabola_samples);
}

} // namespace

void ExploreWindow::draw_parabola(const CoefficientSet& values)
{
    const double a = values.a, b = values.b, c = values.c;
    const std::vector<double> xs = visible_sampling(*ax, a, b, c);
    const auto at = [a, b, c](double x) { return (a * x + b) * x + c; };
    parabola_curve = ax->plot(xs, values_at(xs, at), parabola_style);
    parabola_curve->set_function(at);
    drawn.push_back(parabola_curve);
}

namespace {

// A circle around the point, round on the screen whatever the area's proportions.
void circle_points(const Area& area, double x, double y, std::vector<double>& xs, std::vector<double>& ys)
{
    const QRect pixels = area.rect();
    const double x_per_pixel = (area.view_right() - area.view_left()) / std::max(pixels.width(), 1);
    const double y_per_pixel = (area.view_top() - area.view_bottom()) / std::max(pixels.height(), 1);
    const double ry = mark_radius * y_per_pixel / x_per_pixel;
    constexpr int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double angle = 2 * std::numbers::pi * i / steps;
        xs.push_back(x + mark_radius * std::cos(angle));
        ys.push_back(y + ry * std::sin(angle));
    }
}

} // namespace

void ExploreWindow::draw_marks(const CoefficientSet& values)
{
    const std::optional<ParabolaAnalysis> found = analyse(values);
    if (!found)
        return;
    const double vx = found->vx, vy = found->vy, fy = found->fy, yd = found->yd;
    const double bottom = ax->view_bottom(), top = ax->view_top();
    const double left = ax->view_left(), right = ax->view_right();
    drawn.push_back(ax->plot({vx, vx}, {bottom, top}, axis_style));
    drawn.push_back(ax->plot({left, right}, {yd, yd}, directrix_style));
    std::vector<double> xs, ys;
    circle_points(*ax, vx, vy, xs, ys);
    drawn.push_back(ax->plot(xs, ys, vertex_style));
    xs.clear();
    ys.clear();
    circle_points(*ax, vx, fy, xs, ys);
    drawn.push_back(ax->plot(xs, ys, focus_style));
    // The vertex's label on the side away from the opening, the focus's inside it.
    const double outward = values.a > 0 ? -1 : 1;
    marks.push_back(ax->add_text(vx + label_gap, vy + outward * label_gap, "V", {"#c00", 11}));
    marks.push_back(ax->add_text(vx + label_gap, fy - outward * label_gap, "F", {"#070", 11}));
    marks.push_back(ax->add_text(vx + 1.2, top - label_gap, "asse", {"#555", 10, true}));
    marks.push_back(ax->add_text(left + 1, yd + label_gap, "dir", {"#a0a", 10, true}));
}

// A run of the trace ends where c moves, or where a passes zero and the vertex jumps to the far side.
void ExploreWindow::extend_trace(char coefficient, const CoefficientSet& values)
{
    if (coefficient == 'c' || values.a == 0) {
        if (trace_runs.empty() || !trace_runs.back().empty())
            trace_runs.emplace_back();
        return;
    }
    const ExactVertex exact = exact_vertex(values);
    const QPointF vertex(exact.x.get_d(), exact.y.get_d());
    if (trace_runs.empty())
        trace_runs.emplace_back();
    trace_runs.back().push_back(vertex);
}

void ExploreWindow::draw_trace()
{
    for (Curve* curve : trace_curves)
        ax->remove_curve(curve);
    trace_curves.clear();
    for (const std::vector<QPointF>& run : trace_runs) {
        if (run.empty())
            continue;
        std::vector<double> xs, ys;
        for (const QPointF& p : run) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
        trace_curves.push_back(ax->plot(xs, ys, trace_style));
    }
}

void ExploreWindow::leave_ghost()
{
    if (!parabola_curve)
        return;
    Curve* ghost = ax->plot(parabola_curve->xs(), parabola_curve->ys(), ghost_style);
    ghost_curves.push_back(ghost);
    // The ghost goes under what moves: the parabola and its marks are drawn again over it.
    draw();
}

void ExploreWindow::clear_traces()
{
    for (Curve* ghost : ghost_curves)
        ax->remove_curve(ghost);
    ghost_curves.clear();
    trace_runs.clear();
    draw();
}

} // namespace orvik
