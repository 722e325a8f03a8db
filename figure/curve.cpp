#include "figure/curve.h"
#include "figure/agg_stroke.h"
#include "figure/figure.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// Far beyond any view, yet small enough that the clipping arithmetic never overflows.
constexpr double drawable_limit = 1e200;
constexpr double arrowhead_pen_px = 1;

// NaN makes the library break the line, so an infinite sample leaves a gap, while 3e250 becomes
// 1e200 and stays connected.
double drawable(double v)
{
    if (!std::isfinite(v))
        return std::nan("");
    return std::clamp(v, -drawable_limit, drawable_limit);
}

QVector<double> drawable_row(const std::vector<double>& row)
{
    QVector<double> out(static_cast<qsizetype>(row.size()));
    std::transform(row.begin(), row.end(), out.begin(), drawable);
    return out;
}

QColor colour_with_opacity(const QString& text, double opacity)
{
    QColor c(text);
    // A non-finite opacity counts as opaque, since clamp would let NaN through; 1.7 becomes 1.
    c.setAlphaF(static_cast<float>(std::clamp(std::isfinite(opacity) ? opacity : 1.0, 0.0, 1.0)));
    return c;
}

QPen curve_pen(const CurveStyle& style)
{
    QPen pen(colour_with_opacity(style.colour, style.opacity));
    pen.setWidthF(pt(style.width_pt));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style.dashed)
        pen.setDashPattern({3.7, 1.6});   // in pen widths: long dashes, short gaps
    if (!style.dash_pattern.empty())
        pen.setDashPattern(QVector<qreal>(style.dash_pattern.begin(), style.dash_pattern.end()));
    return pen;
}

// A triangle in the six-unit box that a custom scatter shape is drawn in.
QPainterPath triangle(Curve::Mark mark)
{
    QPainterPath path;
    if (mark == Curve::Mark::arrow_right) {
        path.moveTo(-3, -3);
        path.lineTo(3, 0);
        path.lineTo(-3, 3);
    } else {
        path.moveTo(-3, 3);
        // Pixel y grows downwards, so -3 is the upper tip.
        path.lineTo(0, -3);
        path.lineTo(3, 3);
    }
    path.closeSubpath();
    return path;
}

// The line through the points, a gap wherever one is not finite.
QPainterPath polyline(const QVector<QPointF>& points)
{
    QPainterPath path;
    bool after_gap = true;
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            after_gap = true;
            continue;
        }
        if (after_gap)
            path.moveTo(p);
        else
            path.lineTo(p);
        after_gap = false;
    }
    return path;
}

} // namespace

Curve::Curve(QCPAxis* x_axis, QCPAxis* y_axis, const std::vector<double>& xs, const std::vector<double>& ys,
             const CurveStyle& style)
    : QCPCurve(x_axis, y_axis), style_(style), xs_(xs), ys_(ys)
{
    std::size_t n = std::min(xs.size(), ys.size());
    xs_.resize(n);
    ys_.resize(n);
    setData(drawable_row(xs_), drawable_row(ys_));
    setPen(style_.width_pt > 0 ? curve_pen(style_) : QPen(Qt::NoPen));
}

Curve::Curve(QCPAxis* x_axis, QCPAxis* y_axis, Mark mark, const QString& colour)
    : QCPCurve(x_axis, y_axis), mark_(mark)
{
    style_.colour = colour;
    style_.width_pt = 0;
    if (mark == Mark::arrow_right) {
        // The 1 is an area fraction and the 0 a data coordinate; mark_pixel does not read either.
        xs_ = {1};
        ys_ = {0};
    } else {
        xs_ = {0};
        ys_ = {1};
    }
    QColor c(colour);
    setLineStyle(lsNone);
    setPen(QPen(c, arrowhead_pen_px));
    setScatterStyle(QCPScatterStyle(triangle(mark), QPen(c, arrowhead_pen_px), QBrush(c), pt(arrowhead_size_pt)));
}

double Curve::arrowhead_reach_px()
{
    // Half the box plus half the outline: 10 pt is 11.11 px, so 5.56 + 0.5 gives about 6.06 px.
    return pt(arrowhead_size_pt) / 2 + arrowhead_pen_px / 2;
}

QPointF Curve::mark_pixel() const
{
    QCPAxis* x = keyAxis();
    QCPAxis* y = valueAxis();
    if (!x || !y)
        return {};
    if (mark_ == Mark::arrow_right)
        return {x->coordToPixel(x->range().upper), y->coordToPixel(0)};
    return {x->coordToPixel(0), y->coordToPixel(y->range().upper)};
}

QRect Curve::clipping() const
{
    if (mark_ != Mark::none && parentPlot())
        return parentPlot()->viewport();
    // A line cuts itself at its view (drawCurveLine); the clipping only keeps it off the rest of the
    // figure. On a raster the library moves antialiased drawing by half a pixel, so what lies on the
    // view's right and bottom edges reaches one pixel further.
    return QCPCurve::clipRect().adjusted(0, 0, 1, 1);
}

QRect Curve::clipRect() const
{
    return clipping();
}

// The line is cut at its view by its own outline, not by the painter's clipping, so it is cut alike
// on every medium: the screen's painter clips at whole pixels, half a pixel off the line (a line on
// the bottom edge vanished there, while paper showed half its width), and the SVG generator writes
// no clipping at all. The view's edges are the pixels its ends map to.
void Curve::drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QPen pen = painter->pen();
    if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
        return;
    if (!keyAxis() || !valueAxis())
        return;
    const QRectF view = view_pixels();
    applyDefaultAntialiasingHint(painter);
    // Raster images (the screen's buffer, the saved PNG) are stroked by AGG, four times faster than
    // the outline below; paper and vector files keep Qt's own drawing.
    if (stroke_into_image(*painter, lines, pen, view))
        return;
    QPainterPath clip;
    clip.addRect(view);
    QPainterPath outline = QPainterPathStroker(pen).createStroke(polyline(lines)).intersected(clip);
    // The stroke's outline overlaps itself at every bend; all of it is inside the line.
    outline.setFillRule(Qt::WindingFill);
    painter->fillPath(outline, pen.brush());
}

// Cut by its outline, as the line is, so the SVG's missing clipping loses nothing.
void Curve::draw_fill(QCPPainter* painter) const
{
    const QCPAxis* x = keyAxis();
    const QCPAxis* y = valueAxis();
    if (!x || !y)
        return;
    QPolygonF shape;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
        const QPointF p(x->coordToPixel(drawable(xs_[i])), y->coordToPixel(drawable(ys_[i])));
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            shape << p;
    }
    if (shape.size() < 3)
        return;
    QPainterPath clip, outline;
    clip.addRect(view_pixels());
    outline.addPolygon(shape);
    outline.closeSubpath();
    applyFillAntialiasingHint(painter);
    painter->fillPath(outline.intersected(clip), colour_with_opacity(style_.fill, style_.fill_opacity));
}

QRectF Curve::view_pixels() const
{
    const QCPAxis* x = keyAxis();
    const QCPAxis* y = valueAxis();
    return QRectF(QPointF(x->coordToPixel(x->range().lower), y->coordToPixel(y->range().upper)),
                  QPointF(x->coordToPixel(x->range().upper), y->coordToPixel(y->range().lower)))
        .normalized();
}

void Curve::draw(QCPPainter* painter)
{
    if (mark_ == Mark::none) {
        if (!style_.fill.isEmpty())
            draw_fill(painter);
        QCPCurve::draw(painter);
        return;
    }
    QPointF p = mark_pixel();
    // Far off-screen marks are skipped: their coordinates could overflow the painter.
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::abs(p.x()) > 1e6 || std::abs(p.y()) > 1e6)
        return;
    applyScattersAntialiasingHint(painter);
    const QCPScatterStyle shape = scatterStyle();
    shape.applyTo(painter, pen());
    shape.drawShape(painter, p);
}

} // namespace orvik
