#include "plot/paper_figure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QFont>
#include <QRectF>
#include <QStringList>

#include "figure/area.h"
#include "figure/figure.h"
#include "analysis/sampling.h"

namespace orvik {

namespace {

// The figure fills the page's width (527 points) and 42 % of its height at a scale where its texts
// of 10 points come out at 10 points on paper.
constexpr int figure_width = 586;
constexpr int figure_height = 361;
constexpr double margin_share = 0.125;
constexpr int parabola_samples = 240;

const QString ink = QStringLiteral("black");
const QString grey = QStringLiteral("#707070");

bool finite(double x, double y)
{
    return std::isfinite(x) && std::isfinite(y);
}

// Where the tangent of slope m touches the parabola: 2ax + b = m.
double tangency_x(const ParabolaAnalysis& p, double m)
{
    return (m - p.coef.b) / (2 * p.coef.a);
}

bool same_place(double u, double v)
{
    return std::abs(u - v) <= 1e-9 * std::max({1.0, std::abs(u), std::abs(v)});
}

// A point where another already stands is named with it: "B, T".
void add_point(std::vector<NamedPoint>& points, const QString& name, double x, double y)
{
    if (!finite(x, y))
        return;
    for (NamedPoint& point : points)
        if (same_place(point.x, x) && same_place(point.y, y)) {
            point.name += ", " + name;
            return;
        }
    points.push_back({name, x, y});
}

// A tangent of the figure: its name as the title has it, and its line.
struct Tangent {
    QString name;
    std::function<double(double)> line;
    std::vector<double> pattern;   // in pen widths
};

std::vector<Tangent> tangents(const ParabolaAnalysis& p)
{
    std::vector<Tangent> lines;
    const auto add = [&](const char* name, double (ParabolaAnalysis::*at)(double) const, std::vector<double> dash) {
        lines.push_back({QString::fromLatin1(name), [&p, at](double x) { return (p.*at)(x); }, std::move(dash)});
    };
    if (p.coef.Xo1)
        add("To1", &ParabolaAnalysis::to1_at, {6, 3});
    if (p.coef.Xo2)
        add("To2", &ParabolaAnalysis::to2_at, {1.5, 2.5});
    if (p.has_tp1) {
        add("Tp1(1)", &ParabolaAnalysis::tp1_1_at, {6, 2.5, 1.5, 2.5});
        add("Tp1(2)", &ParabolaAnalysis::tp1_2_at, {10, 3});
    }
    if (p.has_tp2) {
        add("Tp2(1)", &ParabolaAnalysis::tp2_1_at, {6, 2.5, 1.5, 2.5, 1.5, 2.5});
        add("Tp2(2)", &ParabolaAnalysis::tp2_2_at, {3, 3});
    }
    return lines;
}

TextStyle label_style()
{
    return TextStyle{ink, 10, true};
}

// The names in the sheet's own serif italics, as a textbook names points and lines; the page then
// carries one face fewer.
void in_sheet_face(Text* text, const TextStyle& style)
{
    QFont font = font_from_points(style.size_pt, style.italic);
    QStringList families;
    families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
    font.setFamilies(families);
    text->setFont(font);
}

// The names set so far, as rectangles in shares of the view (0 to 1 across and up), so that a new
// one can stand clear of them.
class Labels {
public:
    Labels(Area& area_, const PaperView& view_) : area(area_), view(view_) {}

    // The name centred at the first of the places (in view shares) where it lies within the view and
    // overlaps none set before, or else at the first within the view, or else at the first.
    void set(const QString& name, const std::vector<QPointF>& places, const TextStyle& style)
    {
        const QSizeF size(0.0125 * static_cast<double>(name.size()) + 0.01, 0.05);
        QRectF chosen;
        for (const QPointF& place : places) {
            const QRectF rect(place.x() - size.width() / 2, place.y() - size.height() / 2, size.width(), size.height());
            if (!QRectF(0, 0, 1, 1).contains(rect))
                continue;
            if (chosen.isNull())
                chosen = rect;
            if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(rect); })) {
                chosen = rect;
                break;
            }
        }
        if (chosen.isNull() && !places.empty())
            chosen = QRectF(places.front().x() - size.width() / 2, places.front().y() - size.height() / 2,
                            size.width(), size.height());
        taken.push_back(chosen);
        const QPointF centre = chosen.center();
        in_sheet_face(area.add_text(view.xl + centre.x() * (view.xr - view.xl),
                                    view.yb + centre.y() * (view.yt - view.yb), name, style),
                      style);
    }
    // A place no name may cover, in view shares.
    void reserve(const QRectF& rect) { taken.push_back(rect); }
    QPointF share_of(double x, double y) const
    {
        return QPointF((x - view.xl) / (view.xr - view.xl), (y - view.yb) / (view.yt - view.yb));
    }

private:
    Area& area;
    const PaperView& view;
    std::vector<QRectF> taken;
};

// A mark on the point and its name beside it, where it overlaps no name set before.
void mark(Area& area, Labels& labels, const NamedPoint& point)
{
    // In the figure's own face, which has a round dot.
    area.add_text(point.x, point.y, QString::fromUtf8("●"), TextStyle{ink, 6, false});
    const QPointF at = labels.share_of(point.x, point.y);
    const double dx = 0.012 * static_cast<double>(point.name.size()) + 0.02, dy = 0.05;
    labels.set(point.name,
               {at + QPointF(dx, dy), at + QPointF(dx, -dy), at + QPointF(-dx, dy), at + QPointF(-dx, -dy),
                at + QPointF(dx + 0.02, 0), at + QPointF(-dx - 0.02, 0)},
               label_style());
}

// A line's name above it where it runs well inside the view, the rightmost place clear of the names
// set before.
void name_line(Labels& labels, const Tangent& tangent, const PaperView& view)
{
    std::vector<QPointF> places;
    for (double share = 0.92; share > 0.05; share -= 0.04) {
        const double x = view.xl + share * (view.xr - view.xl);
        const QPointF at = labels.share_of(x, tangent.line(x));
        if (std::isfinite(at.y()) && at.y() > 0.1 && at.y() < 0.9)
            places.push_back(at + QPointF(0, 0.045));
    }
    if (!places.empty())
        labels.set(tangent.name, places, label_style());
}

// The tick labels stand beside the axis lines, at every step; the names keep clear of them.
void reserve_tick_labels(Labels& labels, const PaperView& view)
{
    const QPointF origin = labels.share_of(0, 0);
    const double axis_x = std::clamp(origin.x(), 0.0, 1.0), axis_y = std::clamp(origin.y(), 0.0, 1.0);
    const QSizeF size(0.05, 0.045);
    const auto reserve_at = [&](QPointF centre) {
        labels.reserve(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()));
    };
    for (double x = std::ceil(view.xl / view.step) * view.step; x <= view.xr; x += view.step)
        reserve_at(QPointF(labels.share_of(x, 0).x(), axis_y - 0.05));
    for (double y = std::ceil(view.yb / view.step) * view.step; y <= view.yt; y += view.step)
        reserve_at(QPointF(axis_x - 0.04, labels.share_of(0, y).y()));
}

// The axis of symmetry and the directrix in grey, named near the top and the left of the view, clear
// of the names set before.
void draw_axis_and_directrix(Area& area, Labels& labels, const ParabolaAnalysis& p, const PaperView& view)
{
    const TextStyle style{grey, 10, true};
    area.plot({p.vx, p.vx}, {view.yb, view.yt}, CurveStyle{grey, 0.8, false, 1.0, {8, 3, 2, 3}});
    const QPointF axis = labels.share_of(p.vx, view.yt);
    labels.set(QStringLiteral("asse"), {axis + QPointF(0.05, -0.05), axis + QPointF(-0.05, -0.05),
                                        axis + QPointF(0.05, -0.15), axis + QPointF(-0.05, -0.15)}, style);
    area.plot({view.xl, view.xr}, {p.yd, p.yd}, CurveStyle{grey, 0.8, false, 1.0, {2, 2}});
    const QPointF directrix = labels.share_of(view.xl, p.yd);
    const double side = p.coef.a > 0 ? -0.05 : 0.05;
    labels.set(QStringLiteral("d"), {directrix + QPointF(0.03, side), directrix + QPointF(0.03, -side),
                                     directrix + QPointF(0.15, side)}, style);
}

} // namespace

double readable_step(double span)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double rough = span / 8;
    const double power = std::pow(10, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

std::vector<NamedPoint> exercise_points(const ParabolaAnalysis& p)
{
    std::vector<NamedPoint> points;
    add_point(points, "V", p.vx, p.vy);
    add_point(points, "F", p.vx, p.fy);
    if (p.coef.Xp1 && p.coef.Yp1)
        add_point(points, "P1", *p.coef.Xp1, *p.coef.Yp1);
    if (p.coef.Xp2 && p.coef.Yp2)
        add_point(points, "P2", *p.coef.Xp2, *p.coef.Yp2);
    if (p.coef.Xo1)
        add_point(points, "T", *p.coef.Xo1, p.parabola_at(*p.coef.Xo1));
    if (p.coef.Xo2)
        add_point(points, "T'", *p.coef.Xo2, p.parabola_at(*p.coef.Xo2));
    const auto touch = [&](const char* name, double m) {
        const double x = tangency_x(p, m);
        add_point(points, name, x, p.parabola_at(x));
    };
    if (p.has_tp1) {
        touch("T1", p.mm1);
        if (p.mm2 != p.mm1)
            touch("T2", p.mm2);
    }
    if (p.has_tp2) {
        touch("T3", p.mm12);
        if (p.mm22 != p.mm12)
            touch("T4", p.mm22);
    }
    if (p.delta >= 0) {
        const double root = std::sqrt(p.delta), a2 = 2 * p.coef.a;
        const double x1 = (-p.coef.b - root) / a2, x2 = (-p.coef.b + root) / a2;
        add_point(points, "A", std::min(x1, x2), 0);
        if (p.delta > 0)
            add_point(points, "B", std::max(x1, x2), 0);
    }
    add_point(points, "C", 0, p.coef.c);
    return points;
}

PaperView paper_view(const ParabolaAnalysis& p)
{
    double xl = p.vx, xr = p.vx, yb = std::min(p.vy, p.yd), yt = std::max(p.vy, p.yd);
    for (const NamedPoint& point : exercise_points(p)) {
        xl = std::min(xl, point.x);
        xr = std::max(xr, point.x);
        yb = std::min(yb, point.y);
        yt = std::max(yt, point.y);
    }
    // A view of no width still shows the parabola around its vertex.
    const auto widen = [](double& low, double& high) {
        const double least = std::max(1.0, std::max(std::abs(low), std::abs(high)) * 1e-6);
        if (high - low < least) {
            const double middle = (low + high) / 2;
            low = middle - least / 2;
            high = middle + least / 2;
        }
        const double margin = (high - low) * margin_share;
        low -= margin;
        high += margin;
    };
    widen(xl, xr);
    widen(yb, yt);
    return PaperView{xl, xr, yb, yt, readable_step(std::max(xr - xl, yt - yb))};
}

std::unique_ptr<Figure> paper_figure(const ParabolaAnalysis& p)
{
    auto figure = std::make_unique<Figure>(nullptr);
    figure->setAttribute(Qt::WA_DontShowOnScreen);
    figure->resize(figure_width, figure_height);
    const PaperView view = paper_view(p);
    Area* area = figure->add_area(Rect{0.06, 0.07, 0.9, 0.88});
    area->set_tick_step(view.step);
    area->set_view(view.xl, view.xr, view.yb, view.yt);
    area->set_grid_dotted();
    Labels labels(*area, view);
    reserve_tick_labels(labels, view);
    draw_axis_and_directrix(*area, labels, p, view);
    const std::vector<double> xs = even_sampling(view.xl, view.xr, parabola_samples);
    area->plot(xs, values_at(xs, [&p](double x) { return p.parabola_at(x); }), CurveStyle{ink, 1.6});
    for (const NamedPoint& point : exercise_points(p))
        mark(*area, labels, point);
    for (const Tangent& tangent : tangents(p)) {
        area->plot({view.xl, view.xr}, {tangent.line(view.xl), tangent.line(view.xr)},
                   CurveStyle{ink, 1.0, false, 1.0, tangent.pattern});
        name_line(labels, tangent, view);
    }
    area->set_axis_lines_at_zero();
    area->arrowhead_right(ink);
    area->arrowhead_up(ink);
    return figure;
}

} // namespace orvik
