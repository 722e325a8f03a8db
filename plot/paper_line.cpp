/*
 * Turns the givens of a line problem into a straight line with its named points, and draws that
 * line on an area. Both public functions first check the problem's kind, then work the line out
 * afresh through the same helper, so the points marked and the line drawn agree. The algebra stays
 * in exact fractions until the results are rounded to doubles.
 */
#include "plot/paper_line.h"

#include "analysis/exact_number.h"
#include "analysis/line_problems.h"
#include "analysis/sampling.h"
#include "figure/area.h"

namespace orvik {

namespace {

constexpr int paper_segment_samples = 120;
const QString paper_line_ink = QStringLiteral("black");
const QString paper_segment_grey = QStringLiteral("#909090");

struct GivenLine {
    double m = 0, q = 0;
    std::vector<NamedPoint> points;
    bool secant = false;
};

// Callers must have checked the kind with gives_the_parabola. A slope tangent returns early with
// secant still false, so it is never shaded.
GivenLine given_line(const ProblemGivens& g)
{
    GivenLine line;
    const mpq_class a = g["a"], b = g["b"], c = g["c"];
    if (g.kind == ProblemKind::slope_tangent) {
        const SlopeTangent t = slope_tangent(a, b, c, g["mt"]);
        line.m = nearest_double(t.m);
        line.q = nearest_double(t.q);
        line.points.push_back({QStringLiteral("T"), nearest_double(t.x0), nearest_double(t.y0)});
        return line;
    }
    const LineMeeting l = line_meeting(a, b, c, g["m"], g["q"]);
    line.m = nearest_double(l.m);
    line.q = nearest_double(l.q);
    line.secant = l.position == LinePosition::secant;
    // Two names are enough because a line meets a parabola in at most two points.
    const char* names[] = {l.position == LinePosition::tangent ? "T" : "P", "Q"};
    for (std::size_t i = 0; i < l.points.size(); ++i)
        line.points.push_back(
            {QString::fromLatin1(names[i]), nearest_double(l.points[i].x), nearest_double(l.points[i].y)});
    return line;
}

} // namespace

std::vector<NamedPoint> line_points(const ProblemGivens& givens)
{
    if (!gives_the_parabola(givens.kind))
        return {};
    return given_line(givens).points;
}

void draw_paper_line(Area& area, const ProblemGivens& g, double xl, double xr)
{
    if (!gives_the_parabola(g.kind))
        return;
    const GivenLine line = given_line(g);
    if (line.secant) {
        const double a = nearest_double(g["a"]), b = nearest_double(g["b"]), c = nearest_double(g["c"]);
        const double x1 = line.points.front().x, x2 = line.points.back().x;
        std::vector<double> xs = even_sampling(x1, x2, paper_segment_samples);
        std::vector<double> ys = values_at(xs, [&](double x) { return a * x * x + b * x + c; });
        // Going back to the first point along the line closes the outline: for y = x² and y = x +
        // 2 the samples run from (-1, 1) to (2, 4), then the chord returns to (-1, 1).
        xs.push_back(x1);
        ys.push_back(line.m * x1 + line.q);
        CurveStyle fill{paper_segment_grey, 0};
        fill.fill = paper_segment_grey;
        fill.fill_opacity = 0.35;
        area.plot(xs, ys, fill);
    }
    area.plot({xl, xr}, {line.m * xl + line.q, line.m * xr + line.q}, CurveStyle{paper_line_ink, 1.0});
}

} // namespace orvik
