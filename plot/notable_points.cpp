/*
 * Turns an exact analysis of a parabola into named points and two lines, and shows, hides and
 * reads them out. The list is made once in the constructor and stays exact; values are rounded to
 * doubles only to place things on the area. Labels last from show() to hide(), while the curves
 * belong to one view and are made again by draw(). After the area's curves are removed, draw()
 * must run before hide(), because hide() hands the stored curve pointers back to the area.
 */
#include "plot/notable_points.h"

#include <QStringList>
#include <cmath>

#include "solution/solution_numbers.h"
#include "figure/area.h"
#include "plot/problem_drawing.h"

namespace orvik {

namespace {

constexpr double line_width_pt = 1;
constexpr double ring_width_pt = 2.5;
constexpr double notable_label_inset = 0.03;

using NotablePoint = NotablePoints::Point;

// The tangency points of the two tangents through P: the slopes are s ∓ √R, and each touches where
// 2ax + b is its slope, at x = xp ∓ √R/2a, on the line y = m(x − xp) + yp.
void add_point_tangents(std::vector<NotablePoint>& points, const ExactPointTangents& t, const mpq_class& a,
                        const QString& name)
{
    // With R = 0 the two slopes are equal and both formulas give P itself, so one point is added,
    // without a number.
    if (t.r == 0) {
        points.push_back({name, Surd(t.xp), Surd(t.yp)});
        return;
    }
    // Needs a ≠ 0, which holds for a parabola; a rational division by zero would stop the program.
    const mpq_class half = 1 / (2 * a);
    for (int i = 0; i < 2; ++i) {
        const mpq_class sign = i == 0 ? -1 : 1;
        // Putting x − xp = ±√R/2a and m = s ± √R into the line gives yp + R/2a ± s√R/2a. For y =
        // x² and P(0, -1), s = 0 and R = 4, so the points are (-1, 1) and (1, 1).
        points.push_back({name + "(" + QString::number(i + 1) + ")", Surd(t.xp, sign * half, t.r),
                          Surd(t.yp + t.r * half, sign * t.s * half, t.r)});
    }
}

// Compares the parts without rounding, so it relies on equal numbers being held with equal parts.
bool same_value(const Surd& u, const Surd& v)
{
    return u.p() == v.p() && u.q() == v.q() && u.r() == v.r();
}

// Points that fall on one another are one mark with both names: "B = To1".
std::vector<NotablePoint> merged_points(const std::vector<NotablePoint>& points)
{
    std::vector<NotablePoint> out;
    for (const NotablePoint& p : points) {
        bool joined = false;
        for (NotablePoint& q : out) {
            // The first point keeps its place in the list and collects the later names. For y = x²
            // the vertex, the root and the y-intercept coincide, giving "V = A = C". Entries of
            // out are already distinct, so at most one can match.
            if (same_value(p.x, q.x) && same_value(p.y, q.y)) {
                q.name += " = " + p.name;
                joined = true;
                break;
            }
        }
        if (!joined)
            out.push_back(p);
    }
    return out;
}

std::vector<NotablePoint> points_of(const ParabolaAnalysis& p, bool& no_roots)
{
    const ExactAnalysis& e = p.exact;
    const mpq_class& a = e.k.a;
    std::vector<NotablePoint> points{{"V", Surd(e.vx), Surd(e.vy)}, {"F", Surd(e.vx), Surd(e.fy)}};
    no_roots = e.delta < 0;
    if (e.delta == 0)
        points.push_back({"A", Surd(e.vx), Surd(0)});
    if (e.delta > 0) {
        // The absolute value of 1/2a keeps A the left root when a is negative: for y = -x² + 1,
        // half is 1/2 and delta 4, so A is at -1 and B at 1. Both branches are wrapped in
        // mpq_class because GMP's expressions have types of their own, which the conditional could
        // not join.
        const mpq_class half = 1 / (2 * a) < 0 ? mpq_class(-1 / (2 * a)) : mpq_class(1 / (2 * a));
        points.push_back({"A", Surd(e.vx, -half, e.delta), Surd(0)});
        points.push_back({"B", Surd(e.vx, half, e.delta), Surd(0)});
    }
    points.push_back({"C", Surd(0), Surd(e.k.c)});
    if (p.coef.Xo1 && e.to1)
        points.push_back({"To1", Surd(e.to1->xo), Surd(e.to1->y0)});
    if (p.coef.Xo2 && e.to2)
        points.push_back({"To2", Surd(e.to2->xo), Surd(e.to2->y0)});
    if (p.has_tp1 && e.tp1)
        add_point_tangents(points, *e.tp1, a, "Tp1");
    if (p.has_tp2 && e.tp2)
        add_point_tangents(points, *e.tp2, a, "Tp2");
    return merged_points(points);
}

QString notable_point_text(const NotablePoint& p)
{
    return p.name + "(" + exact_text(p.x) + "; " + exact_text(p.y) + ")";
}

QString notable_line_text(const NotablePoints::Line& l)
{
    return l.name + QString(l.vertical ? " x = " : " y = ") + exact_text(l.at);
}

} // namespace

QString exact_text(const Surd& value)
{
    // Falls back to a decimal when the value has no exact formula.
    const std::optional<Formula> written = solution::exact(value);
    return QString::fromStdString(written ? plain_text(*written) : solution::decimal(value));
}

NotablePoints::NotablePoints(Area* area_, const ParabolaAnalysis& analysis)
    : area(area_)
    , line_list{{"asse", true, Surd(analysis.exact.vx)}, {"direttrice", false, Surd(analysis.exact.yd)}}
{
    point_list = points_of(analysis, no_roots);
}

void NotablePoints::show()
{
    if (on)
        return;
    // Set before draw(), which returns early while this is false.
    on = true;
    const TextStyle style{colour, 10, false};
    // Points first, then lines: draw() finds the lines' labels by this order.
    for (const NotablePoint& p : point_list) {
        Text* label = area->add_text(nearest_double(p.x), nearest_double(p.y), p.name, style);
        // Below and right of the ring, clear of it.
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setPadding(QMargins(7, 5, 0, 0));
        texts.push_back(label);
    }
    for (const Line& l : line_list) {
        Text* label = area->add_text(0, 0, l.name, style);
        label->setPositionAlignment(l.vertical ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        label->setPadding(QMargins(4, 2, 4, 0));
        texts.push_back(label);
    }
    draw();
}

void NotablePoints::hide()
{
    if (!on)
        return;
    on = false;
    for (Curve* curve : curves)
        area->remove_curve(curve);
    curves.clear();
    for (Text* label : texts)
        area->remove_text(label);
    texts.clear();
}

void NotablePoints::draw()
{
    curves.clear(); // the area's curves were removed with every view, these among them
    if (!on)
        return;
    const double xl = area->view_left(), xr = area->view_right();
    const double yb = area->view_bottom(), yt = area->view_top();
    // The lines' labels follow the points': with five points, the axis's label is texts[5] and the
    // directrix's texts[6].
    const std::size_t first_line = point_list.size();
    for (std::size_t i = 0; i < line_list.size(); ++i) {
        const double at = nearest_double(line_list[i].at);
        Text* label = texts[first_line + i];
        if (line_list[i].vertical) {
            curves.push_back(area->plot({at, at}, {yb, yt}, CurveStyle{colour, line_width_pt, true}));
            // For a view from -10 to 10 the label's top is at 9.4, just inside the upper edge.
            label->position->setCoords(at, yt - notable_label_inset * (yt - yb));
        } else {
            curves.push_back(area->plot({xl, xr}, {at, at}, CurveStyle{colour, line_width_pt, true}));
            label->position->setCoords(xr - notable_label_inset * (xr - xl), at);
            // Replaces the left alignment given in show(), so that the text ends at the inset and
            // runs inwards from the right edge.
            label->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
        }
    }
    for (const NotablePoint& p : point_list) {
        // The ring's curves are found as whatever the area's list gained during the call, which
        // needs new curves to be appended at its end. They are kept so that hide() can remove
        // them.
        const std::size_t before = area->curves().size();
        draw_ring(area, nearest_double(p.x), nearest_double(p.y), colour, ring_width_pt);
        const std::vector<Curve*> all = area->curves();
        curves.insert(curves.end(), all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
}

void NotablePoints::show_labels()
{
    for (Text* label : texts)
        label->setVisible(true);
}

std::optional<QString> NotablePoints::text_near(QPointF pixel, double reach) const
{
    if (!on)
        return std::nullopt;
    // Distance is measured in pixels, so reach means the same along both axes whatever their
    // scales. The first point within reach wins, in list order, even if a later one is closer.
    for (const NotablePoint& p : point_list) {
        const QPointF at = area->pixel_at(nearest_double(p.x), nearest_double(p.y));
        if (std::hypot(at.x() - pixel.x(), at.y() - pixel.y()) <= reach)
            return notable_point_text(p);
    }
    return std::nullopt;
}

// Does not depend on the points being shown, as the lists are filled from construction.
QString NotablePoints::reading() const
{
    QStringList items;
    for (const NotablePoint& p : point_list)
        items << notable_point_text(p);
    for (const Line& l : line_list)
        items << notable_line_text(l);
    if (no_roots)
        items << "nessuno zero: la parabola non incontra l'asse x";
    return "Punti notevoli: " + items.join(", ") + ".";
}

} // namespace orvik
