/*
 * Solves a line-and-parabola problem exactly, then shows it as plotted curves, labels and a
 * sentence. The constructor solves in rationals and surds, writes the sentence from those exact
 * values, rounds what is to be plotted to doubles and adds the labels, keeping their pointers.
 * draw() adds the shading, the line and the rings for the area's present view and keeps no
 * pointers to them, so each call adds a fresh set; it also moves the line's name to suit that
 * view.
 */
#include "plot/line_drawing.h"

#include <QStringList>

#include "analysis/exact_number.h"
#include "solution/solution_lines.h"
#include "figure/area.h"
#include "analysis/sampling.h"
#include "plot/notable_points.h"
#include "plot/problem_drawing.h"

namespace orvik {

namespace {

constexpr int segment_samples = 120;
constexpr double line_label_inset = 0.03;

QString meeting_point_text(const QString& name, const SurdPoint& p)
{
    return name + "(" + exact_text(p.x) + "; " + exact_text(p.y) + ")";
}

QString line_equation_text(const mpq_class& m, const mpq_class& q)
{
    const std::optional<Formula> line = solution::exact_line(ExactLine{Surd(m), Surd(q)});
    return "y = " +
           (line ? QString::fromStdString(plain_text(*line)) : exact_text(Surd(m)) + "x + " + exact_text(Surd(q)));
}

// A secant must come with two entries in points and a tangent with one, since they are read by
// index; the area is read for a secant only.
QString meeting_reading(const LineMeeting& l)
{
    QString text =
        "Retta r: " + line_equation_text(l.m, l.q) + ", " + QString::fromStdString(position_name(l.position)) + ": ";
    switch (l.position) {
        case LinePosition::secant:
            return text + "incontra la parabola in " + meeting_point_text("P", l.points[0]) + " e " +
                   meeting_point_text("Q", l.points[1]) + "; il segmento parabolico fra i due è ombreggiato, area " +
                   exact_text(l.area) + ".";
        case LinePosition::tangent:
            return text + "tocca la parabola in " + meeting_point_text("T", l.points[0]) +
                   "; non delimita alcun segmento parabolico, nessuna area ombreggiata.";
        case LinePosition::external:
            return text + "non incontra la parabola; non delimita alcun segmento parabolico, nessuna area ombreggiata.";
    }
    return text;
}

} // namespace

LineDrawing::LineDrawing(Area* area_, const ProblemGivens& g) : area(area_), a(g["a"]), b(g["b"]), c(g["c"])
{
    const TextStyle style{ProblemDrawing::colour, 10, false};
    std::vector<QString> names;
    if (g.kind == ProblemKind::slope_tangent) {
        const SlopeTangent t = slope_tangent(a, b, c, g["mt"]);
        m = nearest_double(t.m);
        q = nearest_double(t.q);
        points.push_back({nearest_double(t.x0), nearest_double(t.y0)});
        names.push_back("T");
        said = "Tangente t di coefficiente angolare " + exact_text(Surd(t.m)) + ": " + line_equation_text(t.m, t.q) +
               ", tocca la parabola in " + meeting_point_text("T", {Surd(t.x0), Surd(t.y0)}) + ".";
        // The origin is a stand-by position: draw() moves this label, as it does the "r" of the
        // other branch.
        line_label = area->add_text(0, 0, "t", style);
    } else {
        const LineMeeting l = line_meeting(a, b, c, g["m"], g["q"]);
        m = nearest_double(l.m);
        q = nearest_double(l.q);
        for (const SurdPoint& p : l.points)
            points.push_back({nearest_double(p.x), nearest_double(p.y)});
        // The label loop below runs over points and indexes names, so names must be at least as
        // long as points; a spare name is never read.
        names = l.position == LinePosition::tangent ? std::vector<QString>{"T"} : std::vector<QString>{"P", "Q"};
        shaded = l.position == LinePosition::secant;
        said = meeting_reading(l);
        line_label = area->add_text(0, 0, "r", style);
    }
    line_label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (std::size_t i = 0; i < points.size(); ++i) {
        Text* label = area->add_text(points[i].x, points[i].y, names[i], style);
        // The bottom left corner sits on the point, so the name stands above and to the right,
        // while NotablePoints hangs its names below.
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        label->setPadding(QMargins(4, 0, 4, 2));
        texts.push_back(label);
    }
    texts.push_back(line_label);
}

void LineDrawing::draw()
{
    const double xl = area->view_left(), xr = area->view_right();
    if (shaded) {
        // The outline runs along the parabola from the first point to the last, then back. For y =
        // x² and y = x + 2, meeting at -1 and 2, the arc goes from (-1, 1) to (2, 4), and the
        // points added after it are (2, 4) and (-1, 1).
        const double x1 = points.front().x, x2 = points.back().x;
        std::vector<double> xs = even_sampling(x1, x2, segment_samples);
        std::vector<double> ys = values_at(
            xs, [this](double x) { return nearest_double(a) * x * x + nearest_double(b) * x + nearest_double(c); });
        // Back along the line, which closes the segment.
        xs.push_back(x2);
        ys.push_back(m * x2 + q);
        xs.push_back(x1);
        ys.push_back(m * x1 + q);
        CurveStyle fill{ProblemDrawing::colour, 0};
        fill.fill = ProblemDrawing::colour;
        fill.fill_opacity = fill_opacity;
        area->plot(xs, ys, fill);
    }
    // Two points are enough for a straight line. The function captures copies of m and q, not
    // this, so it does not depend on the LineDrawing staying alive.
    area->plot({xl, xr}, {m * xl + q, m * xr + q}, CurveStyle{ProblemDrawing::colour, ProblemDrawing::width_pt})
        ->set_function([m = m, q = q](double x) { return m * x + q; });
    for (const Point& p : points)
        draw_ring(area, p.x, p.y);
    // The line's name near the view's left edge.
    const double at = xl + line_label_inset * (xr - xl);
    // With a view from -5 to 5, at is -4.7; for y = 2x + 1 the name goes to (-4.7, -8.4), on the
    // line itself.
    line_label->position->setCoords(at, m * at + q);
}

} // namespace orvik
