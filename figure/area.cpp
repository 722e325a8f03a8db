#include "figure/area.h"
#include "figure/dotted_grid.h"
#include "figure/figure.h"
#include "figure/in_area.h"
#include "figure/tick_labels.h"
#include "figure/title_item.h"
#include "figure/unit_ticker.h"
#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// Views wider than this are pulled in: the plotting library refuses ranges near its own limits.
constexpr double view_limit = 1e240;

// A range the library accepts: ordered, finite, not wider than it allows and never of zero width.
QCPRange drawable_range(double a, double b)
{
    double lo = std::clamp(std::min(a, b), -view_limit, view_limit);
    double hi = std::clamp(std::max(a, b), -view_limit, view_limit);
    double tiny = std::max({std::abs(lo), std::abs(hi), 1.0}) * 1e-9;
    if (hi - lo < tiny) {
        double centre = lo / 2 + hi / 2;
        lo = centre - tiny;
        hi = centre + tiny;
    }
    return QCPRange(lo, hi);
}

// Takes `item` out of `list`; false when it was not there.
template <class T>
bool take_out(std::vector<T*>& list, const T* item)
{
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

template <class T>
bool holds(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

QPen recoloured(QPen pen, const QColor& colour)
{
    pen.setColor(colour);
    return pen;
}

} // namespace

Area::Area(Figure* fig, QCPAxisRect* rect) : fig_(fig), rect_(rect)
{
    // Axis lines lie over the grid and the curves, as a plotter draws its spines: a dotted grid line
    // or a curve along data zero never breaks them.
    // The area draws a grid of its own (DottedGrid): the library's stays hidden.
    for (QCPAxis* axis : all_axes()) {
        axis->setLayer(QStringLiteral("axes"));
        axis->setTickLabelFont(font_from_points(10));
        axis->grid()->setVisible(false);
    }
    // Hidden axes would still work out ticks and labels on every replot.
    for (QCPAxis* axis : {rect_->axis(QCPAxis::atTop), rect_->axis(QCPAxis::atRight)}) {
        axis->setTicks(false);
        axis->setTickLabels(false);
    }
    // The bottom and left labels are drawn by our own layerable, which keeps their layouts.
    x_axis()->setTickLabels(false);
    y_axis()->setTickLabels(false);
    tick_labels_ = new TickLabels(rect_);
    grid_ = new DottedGrid(rect_);
    apply_view();
}

Area::~Area() = default;

void Area::set_view(double xl, double xr, double yb, double yt)
{
    fig_->changed(this);
    xl_ = xl;
    xr_ = xr;
    yb_ = yb;
    yt_ = yt;
    apply_view();
    place_axis_lines();
}

void Area::apply_view()
{
    // A view with a non-finite end keeps what is drawn; it still reports what was asked for.
    if (std::isfinite(xl_) && std::isfinite(xr_)) {
        QCPRange x = drawable_range(xl_, xr_);
        rect_->axis(QCPAxis::atBottom)->setRange(x);
        rect_->axis(QCPAxis::atTop)->setRange(x);
    }
    if (std::isfinite(yb_) && std::isfinite(yt_)) {
        QCPRange y = drawable_range(yb_, yt_);
        rect_->axis(QCPAxis::atLeft)->setRange(y);
        rect_->axis(QCPAxis::atRight)->setRange(y);
    }
}

double Area::view_left() const { return xl_; }
double Area::view_right() const { return xr_; }
double Area::view_bottom() const { return yb_; }
double Area::view_top() const { return yt_; }

void Area::set_unit_ticks()
{
    fig_->changed(this);
    QSharedPointer<QCPAxisTicker> ticker(new UnitTicker);
    for (QCPAxis* axis : all_axes()) {
        axis->setTicker(ticker);
        axis->setSubTicks(false);
    }
}

void Area::set_tick_step(double step)
{
    set_tick_steps(step, step);
}

void Area::set_tick_steps(double x_step, double y_step)
{
    fig_->changed(this);
    const auto ticker = [](double step) {
        auto* ticker = new UnitTicker;
        ticker->setTickStep(step);
        return QSharedPointer<QCPAxisTicker>(ticker);
    };
    const QSharedPointer<QCPAxisTicker> x_ticker = ticker(x_step), y_ticker = ticker(y_step);
    for (QCPAxis* axis : all_axes()) {
        axis->setTicker(axis->orientation() == Qt::Horizontal ? x_ticker : y_ticker);
        axis->setSubTicks(false);
    }
}

void Area::set_true_minus_ticks()
{
    tick_labels_->set_true_minus();
    fig_->changed(this);
}

void Area::set_grid_dotted()
{
    fig_->changed(this);
    grid_->setVisible(true);
}

void Area::set_axis_lines_at_zero()
{
    fig_->changed(this);
    lines_at_zero_ = true;
    rect_->axis(QCPAxis::atTop)->setVisible(false);
    rect_->axis(QCPAxis::atRight)->setVisible(false);
    // The arrowheads sit on the axis lines' ends, where the last tick labels are: the labels keep
    // a pixel clear of them.
    const int clear_of_arrowheads = static_cast<int>(std::ceil(Curve::arrowhead_reach_px())) + 1;
    for (QCPAxis* axis : {x_axis(), y_axis()}) {
        axis->setVisible(true);
        axis->setTickLabelPadding(clear_of_arrowheads - std::max(0, axis->tickLengthOut()));
    }
    place_axis_lines();
}

// The library draws an axis at an offset from its edge of the rectangle; a negative offset moves it
// inside. Data zero outside the view leaves the line at the nearer edge.
void Area::place_axis_lines()
{
    if (!lines_at_zero_)
        return;
    QRect r = rect_->rect();
    if (r.isEmpty())
        return;
    double x0 = std::clamp(x_axis()->coordToPixel(0), double(r.left()), double(r.left() + r.width()));
    double y0 = std::clamp(y_axis()->coordToPixel(0), double(r.top()), double(r.bottom()));
    if (std::isnan(x0))
        x0 = r.left();
    if (std::isnan(y0))
        y0 = r.bottom();
    y_axis()->setOffset(r.left() - static_cast<int>(std::lround(x0)));
    x_axis()->setOffset(static_cast<int>(std::lround(y0)) - r.bottom());
}

void Area::set_background(const QString& colour)
{
    fig_->changed(this);
    rect_->setBackground(QBrush(QColor(colour)));
}

void Area::set_tick_colour(const QString& colour)
{
    fig_->changed(this);
    QColor c(colour);
    for (QCPAxis* axis : all_axes()) {
        axis->setTickPen(recoloured(axis->tickPen(), c));
        axis->setSubTickPen(recoloured(axis->subTickPen(), c));
        axis->setTickLabelColor(c);
    }
}

void Area::set_frame_colours(const QString& colour)
{
    fig_->changed(this);
    QColor c(colour);
    for (QCPAxis* axis : all_axes())
        axis->setBasePen(recoloured(axis->basePen(), c));
}

void Area::hide_axes()
{
    fig_->changed(this);
    for (QCPAxis* axis : all_axes()) {
        axis->setVisible(false);
        axis->setTicks(false);
        axis->setTickLabels(false);
    }
    grid_->setVisible(false);
}

Curve* Area::add_curve(Curve* curve)
{
    fig_->changed(this);
    curves_.push_back(curve);
    return curve;
}

Curve* Area::plot(const std::vector<double>& xs, const std::vector<double>& ys, const CurveStyle& style)
{
    return add_curve(new Curve(x_axis(), y_axis(), xs, ys, style));
}

Curve* Area::arrowhead_right(const QString& colour)
{
    return add_curve(new Curve(x_axis(), y_axis(), Curve::Mark::arrow_right, colour));
}

Curve* Area::arrowhead_up(const QString& colour)
{
    return add_curve(new Curve(x_axis(), y_axis(), Curve::Mark::arrow_up, colour));
}

void Area::remove_curve(Curve* curve)
{
    if (!take_out(curves_, curve))
        return;
    fig_->changed(this);
    fig_->removePlottable(curve);
}

void Area::remove_curves()
{
    fig_->changed(this);
    std::vector<Curve*> gone;
    gone.swap(curves_);
    for (Curve* curve : gone)
        fig_->removePlottable(curve);
}

bool Area::has_curve(const Curve* curve) const
{
    return holds(curves_, curve);
}

std::vector<Curve*> Area::curves() const
{
    return curves_;
}

Text* Area::add_text(double x, double y, const QString& text, const TextStyle& style)
{
    fig_->changed(this);
    auto* item = new Text(fig_);
    item->setClipAxisRect(rect_);
    place_at(item->position, *this, {x, y});
    item->setPositionAlignment(Qt::AlignCenter);
    item->setText(text);
    item->setFont(font_from_points(style.size_pt, style.italic));
    item->setColor(QColor(style.colour));
    // A point the painter cannot reach is kept, but not drawn.
    item->setVisible(std::isfinite(x) && std::isfinite(y));
    texts_.push_back(item);
    return item;
}

void Area::remove_text(Text* text)
{
    if (!take_out(texts_, text))
        return;
    fig_->changed(this);
    fig_->removeItem(text);
}

bool Area::has_text(const Text* text) const
{
    return holds(texts_, text);
}

std::vector<Text*> Area::texts() const
{
    return texts_;
}

void Area::hide_texts()
{
    fig_->changed(this);
    for (Text* text : texts_)
        text->setVisible(false);
}

void Area::set_title(const QString& text)
{
    fig_->changed();   // the title is drawn with the whole figure
    if (!title_)
        title_ = new TitleItem(fig_, rect_);
    title_->set_text(text);
}

QRect Area::title_box() const
{
    return title_ ? title_->box() : QRect();
}

QString Area::title() const
{
    return title_ ? title_->text() : QString();
}

QPointF Area::pixel_at(double x, double y) const
{
    fig_->ensure_layout();
    return {x_axis()->coordToPixel(x), y_axis()->coordToPixel(y)};
}

QPointF Area::data_at(QPointF pixel) const
{
    fig_->ensure_layout();
    return {x_axis()->pixelToCoord(pixel.x()), y_axis()->pixelToCoord(pixel.y())};
}

QRect Area::rect() const
{
    fig_->ensure_layout();
    return rect_->rect();
}

TickBoxes Area::tick_label_boxes() const
{
    fig_->ensure_layout();
    return tick_labels_->boxes();
}

// The pixels that the view's ends map to bound the data rectangle.
bool Area::contains(QPointF pixel) const
{
    fig_->ensure_layout();
    QCPRange xr = x_axis()->range();
    QCPRange yr = y_axis()->range();
    double x1 = x_axis()->coordToPixel(xr.lower), x2 = x_axis()->coordToPixel(xr.upper);
    double y1 = y_axis()->coordToPixel(yr.lower), y2 = y_axis()->coordToPixel(yr.upper);
    return pixel.x() >= std::min(x1, x2) && pixel.x() <= std::max(x1, x2) && pixel.y() >= std::min(y1, y2) &&
           pixel.y() <= std::max(y1, y2);
}

Figure* Area::figure() const
{
    return fig_;
}

QCPAxis* Area::x_axis() const
{
    return rect_->axis(QCPAxis::atBottom);
}

QCPAxis* Area::y_axis() const
{
    return rect_->axis(QCPAxis::atLeft);
}

std::vector<QCPAxis*> Area::all_axes() const
{
    return {rect_->axis(QCPAxis::atBottom), rect_->axis(QCPAxis::atLeft), rect_->axis(QCPAxis::atTop),
            rect_->axis(QCPAxis::atRight)};
}

} // namespace orvik
