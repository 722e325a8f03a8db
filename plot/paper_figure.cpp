#include "plot/paper_figure.h"
#include "plot/paper_line.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QStringList>

#include "figure/area.h"
#include "figure/figure.h"
#include "analysis/sampling.h"
#include "analysis/exact_number.h"
#include "plot/problem_drawing.h"

namespace orvik {

namespace {

// The figure fills the page's width (527 points) and 42 % of its height at a scale where its texts
// of 10 points come out at 10 points on paper.
constexpr int figure_width = 586;
constexpr int figure_height = 361;
constexpr double margin_share = 0.125;
constexpr int parabola_samples = 240;
// The plotting area's size in pixels, which the names are measured against.
constexpr double area_width_px = 0.9 * figure_width;
constexpr double area_height_px = 0.88 * figure_height;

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

// A point where another already stands is named with it: "B, T"; once, if that one has its name:
// the vertex a problem was given is the vertex.
void add_point(std::vector<NamedPoint>& points, const QString& name, double x, double y)
{
    if (!finite(x, y))
        return;
    for (NamedPoint& point : points)
        if (same_place(point.x, x) && same_place(point.y, y)) {
            if (!point.name.split(QStringLiteral(", ")).contains(name))
                point.name += ", " + name;
            return;
        }
    points.push_back({name, x, y});
}

// A tangent of the figure: its name as the title has it, and its line.
struct Tangent {
    QString name;
    std::function<double(double)> line;
    std::vector<double> pattern; // in pen widths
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

// Whether the segment from a to b passes through the rectangle (clipped as Liang and Barsky clip).
bool segment_meets(const QRectF& rect, QPointF a, QPointF b)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// What the figure holds where a name might stand: the names set so far, the marks and the tick
// labels as rectangles, the lines as segments, all in shares of the view (0 to 1 across and up), so
// that a new name can stand clear of them.
class Labels {
public:
    Labels(Area& area_, const PaperView& view_) : area(area_), view(view_) { }

    // The name centred at the first of the places (in view shares) where it lies within the view and
    // meets nothing set or drawn; or else at the first where it covers no name or mark, only a line;
    // or else at the first within the view, or else at the first.
    void set(const QString& name, const std::vector<QPointF>& places, const TextStyle& style)
    {
        const QSizeF size = size_of(name, style);
        const auto rect_at = [&](QPointF place) {
            return QRectF(place.x() - size.width() / 2, place.y() - size.height() / 2, size.width(), size.height());
        };
        const auto first = [&](const std::function<bool(const QRectF&)>& clear) {
            for (const QPointF& place : places) {
                const QRectF rect = rect_at(place);
                if (QRectF(0, 0, 1, 1).contains(rect) && clear(rect))
                    return rect;
            }
            return QRectF();
        };
        QRectF chosen = first([&](const QRectF& r) { return !covers(r) && !crosses_line(r); });
        if (chosen.isNull())
            chosen = first([&](const QRectF& r) { return !covers(r); });
        if (chosen.isNull())
            chosen = first([](const QRectF&) { return true; });
        if (chosen.isNull() && !places.empty())
            chosen = rect_at(places.front());
        taken.push_back(chosen);
        const QPointF centre = chosen.center();
        in_sheet_face(area.add_text(view.xl + centre.x() * (view.xr - view.xl),
                                    view.yb + centre.y() * (view.yt - view.yb), name, style),
                      style);
    }
    // A place no name may cover, in view shares.
    void reserve(const QRectF& rect) { taken.push_back(rect); }
    // A line drawn through data points, which no name should cross.
    void add_line(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        for (std::size_t i = 1; i < xs.size() && i < ys.size(); ++i) {
            const QPointF a = share_of(xs[i - 1], ys[i - 1]), b = share_of(xs[i], ys[i]);
            if (std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(b.x()) && std::isfinite(b.y()))
                segments.push_back({a, b});
        }
    }
    QPointF share_of(double x, double y) const
    {
        return QPointF((x - view.xl) / (view.xr - view.xl), (y - view.yb) / (view.yt - view.yb));
    }
    // The size of a name in view shares, as its font sets it, with a little room around.
    static QSizeF size_of(const QString& name, const TextStyle& style)
    {
        const QFontMetricsF metrics(font_from_points(style.size_pt, style.italic));
        return QSizeF((metrics.horizontalAdvance(name) + 4) / area_width_px, (metrics.height() + 2) / area_height_px);
    }

private:
    bool covers(const QRectF& rect) const
    {
        return std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(rect); });
    }
    bool crosses_line(const QRectF& rect) const
    {
        return std::any_of(segments.begin(), segments.end(),
                           [&](const auto& segment) { return segment_meets(rect, segment.first, segment.second); });
    }

    Area& area;
    const PaperView& view;
    std::vector<QRectF> taken;
    std::vector<std::pair<QPointF, QPointF>> segments;
};

// Places around a spot, nearest first, for a name of `size` (in view shares): beside it on the
// right and the left above and below, straight above and below, then the same farther out.
std::vector<QPointF> places_around(QPointF at, QSizeF size)
{
    std::vector<QPointF> places;
    for (const double reach : {1.0, 1.7, 2.6, 3.8}) {
        const double dx = (size.width() / 2 + 0.008) * reach, dy = (size.height() / 2 + 0.008) * reach;
        for (const QPointF offset :
             {QPointF(dx, dy), QPointF(-dx, dy), QPointF(dx, -dy), QPointF(-dx, -dy), QPointF(dx + 0.01, 0),
              QPointF(-dx - 0.01, 0), QPointF(0, dy + 0.01), QPointF(0, -dy - 0.01)})
            places.push_back(at + offset);
    }
    return places;
}

// A mark's size in view shares: the dot no name may cover.
constexpr double mark_share = 0.012;

// A mark on the point.
void mark(Area& area, Labels& labels, const NamedPoint& point)
{
    // In the figure's own face, which has a round dot.
    area.add_text(point.x, point.y, QString::fromUtf8("●"), TextStyle{ink, 6, false});
    const QPointF at = labels.share_of(point.x, point.y);
    labels.reserve(QRectF(at.x() - mark_share / 2, at.y() - mark_share / 2 * 1.6, mark_share, mark_share * 1.6));
}

// The point's name beside its mark, where it meets no name, mark or line set before.
void name_point(Labels& labels, const NamedPoint& point)
{
    const QPointF at = labels.share_of(point.x, point.y);
    labels.set(point.name, places_around(at, Labels::size_of(point.name, label_style())), label_style());
}

// A line's name beside it where it runs well inside the view, the rightmost place clear of what is
// set and drawn: above the line, below it, then to its side.
void name_line(Labels& labels, const Tangent& tangent, const PaperView& view)
{
    const QSizeF size = Labels::size_of(tangent.name, label_style());
    std::vector<QPointF> places;
    for (const double reach : {1.0, 1.6, 2.4}) {
        const double dx = reach * (size.width() / 2 + 0.01), dy = reach * (size.height() / 2 + 0.01);
        for (const QPointF offset : {QPointF(0, dy), QPointF(0, -dy), QPointF(dx, 0), QPointF(-dx, 0)})
            for (double share = 0.92; share > 0.05; share -= 0.02) {
                const double x = view.xl + share * (view.xr - view.xl);
                const QPointF at = labels.share_of(x, tangent.line(x));
                if (std::isfinite(at.y()) && at.y() > 0.05 && at.y() < 0.95)
                    places.push_back(at + offset);
            }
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
        labels.reserve(
            QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()));
    };
    for (double x = std::ceil(view.xl / view.x_step) * view.x_step; x <= view.xr; x += view.x_step)
        reserve_at(QPointF(labels.share_of(x, 0).x(), axis_y - 0.05));
    for (double y = std::ceil(view.yb / view.y_step) * view.y_step; y <= view.yt; y += view.y_step)
        reserve_at(QPointF(axis_x - 0.04, labels.share_of(0, y).y()));
}

const TextStyle grey_label{grey, 10, true};

// The axis of symmetry and the directrix in grey.
void draw_axis_and_directrix(Area& area, Labels& labels, const ParabolaAnalysis& p, const PaperView& view)
{
    area.plot({p.vx, p.vx}, {view.yb, view.yt}, CurveStyle{grey, 0.8, false, 1.0, {8, 3, 2, 3}});
    labels.add_line({p.vx, p.vx}, {view.yb, view.yt});
    area.plot({view.xl, view.xr}, {p.yd, p.yd}, CurveStyle{grey, 0.8, false, 1.0, {2, 2}});
    labels.add_line({view.xl, view.xr}, {p.yd, p.yd});
}

// Their names, near the top and the left of the view, clear of what is set and drawn.
void name_axis_and_directrix(Labels& labels, const ParabolaAnalysis& p, const PaperView& view)
{
    const QPointF axis = labels.share_of(p.vx, view.yt);
    const QSizeF axis_size = Labels::size_of(QStringLiteral("asse"), grey_label);
    std::vector<QPointF> axis_places;
    for (double down = axis_size.height() / 2 + 0.01; down < 0.9; down += 0.04)
        for (const double side : {1.0, -1.0})
            axis_places.push_back(axis + QPointF(side * (axis_size.width() / 2 + 0.01), -down));
    labels.set(QStringLiteral("asse"), axis_places, grey_label);
    const QPointF directrix = labels.share_of(view.xl, p.yd);
    const QSizeF d_size = Labels::size_of(QStringLiteral("d"), grey_label);
    const double side = p.coef.a > 0 ? -1 : 1;
    std::vector<QPointF> d_places;
    for (double along = d_size.width() / 2 + 0.02; along < 0.95; along += 0.03)
        for (const double s : {side, -side})
            d_places.push_back(directrix + QPointF(along, s * (d_size.height() / 2 + 0.01)));
    labels.set(QStringLiteral("d"), d_places, grey_label);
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

std::vector<NamedPoint> exercise_points(const ParabolaAnalysis& p, const ProblemGivens* givens)
{
    std::vector<NamedPoint> points;
    if (givens)
        for (const char* name : given_point_names(givens->kind)) {
            const std::string n(name);
            add_point(points, QString::fromLatin1(name), nearest_double((*givens)[n + "x"]),
                      nearest_double((*givens)[n + "y"]));
        }
    if (givens)
        for (const NamedPoint& point : line_points(*givens))
            add_point(points, point.name, point.x, point.y);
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

PaperView paper_view(const ParabolaAnalysis& p, const ProblemGivens* givens)
{
    double xl = p.vx, xr = p.vx, yb = std::min(p.vy, p.yd), yt = std::max(p.vy, p.yd);
    for (const NamedPoint& point : exercise_points(p, givens)) {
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
    return PaperView{xl, xr, yb, yt, readable_step(xr - xl), readable_step(yt - yb)};
}

std::unique_ptr<Figure> paper_figure(const ParabolaAnalysis& p, const ProblemGivens* givens)
{
    auto figure = std::make_unique<Figure>(nullptr);
    figure->setAttribute(Qt::WA_DontShowOnScreen);
    figure->resize(figure_width, figure_height);
    const PaperView view = paper_view(p, givens);
    Area* area = figure->add_area(Rect{0.06, 0.07, 0.9, 0.88});
    area->set_tick_steps(view.x_step, view.y_step);
    area->set_view(view.xl, view.xr, view.yb, view.yt);
    area->set_grid_dotted();
    area->set_true_minus_ticks();
    Labels labels(*area, view);
    reserve_tick_labels(labels, view);
    draw_axis_and_directrix(*area, labels, p, view);
    const std::vector<double> xs = even_sampling(view.xl, view.xr, parabola_samples);
    const std::vector<double> ys = values_at(xs, [&p](double x) { return p.parabola_at(x); });
    if (givens)
        draw_paper_line(*area, *givens, view.xl, view.xr);
    area->plot(xs, ys, CurveStyle{ink, 1.6});
    labels.add_line(xs, ys);
    const std::vector<Tangent> lines = tangents(p);
    for (const Tangent& tangent : lines) {
        area->plot({view.xl, view.xr}, {tangent.line(view.xl), tangent.line(view.xr)},
                   CurveStyle{ink, 1.0, false, 1.0, tangent.pattern});
        labels.add_line({view.xl, view.xr}, {tangent.line(view.xl), tangent.line(view.xr)});
    }
    // Every mark first, so that no name covers a mark set after it.
    const std::vector<NamedPoint> points = exercise_points(p, givens);
    for (const NamedPoint& point : points)
        mark(*area, labels, point);
    for (const NamedPoint& point : points)
        name_point(labels, point);
    name_axis_and_directrix(labels, p, view);
    for (const Tangent& tangent : lines)
        name_line(labels, tangent, view);
    area->set_axis_lines_at_zero();
    area->arrowhead_right(ink);
    area->arrowhead_up(ink);
    return figure;
}

} // namespace orvik
