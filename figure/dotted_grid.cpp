#include "figure/dotted_grid.h"
#include <QPainter>
#include <cmath>
#include <vector>

namespace orvik {
namespace {

constexpr int dot = 1;   // figure pixels
constexpr int gap = 2;

// The pixels of the ticks that lie in the view, where the library puts them.
std::vector<double> tick_pixels(const QCPAxis* axis)
{
    std::vector<double> pixels;
    const QCPRange range = axis->range();
    for (const double tick : axis->tickVector())
        if (range.contains(tick))
            pixels.push_back(axis->coordToPixel(tick));
    return pixels;
}

} // namespace

DottedGrid::DottedGrid(QCPAxisRect* rect)
    : QCPLayerable(rect->parentPlot(), QStringLiteral("grid"), rect),
      rect_(rect),
      colour_(200, 200, 200)
{
    setVisible(false);
}

void DottedGrid::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    applyAntialiasingHint(painter, false, QCP::aeGrid);
}

void DottedGrid::draw(QCPPainter* painter)
{
    if (painter->modes().testFlag(QCPPainter::pmVectorized))
        draw_lines(painter);
    else
        copy_lines(painter);
}

// Lines of one pixel, centred on the tick's pixel as paper draws lines; vertical ones dotted from
// the bottom up, horizontal ones from the left, as on a raster.
void DottedGrid::draw_lines(QCPPainter* painter) const
{
    const QRect r = rect_->rect();
    QPen pen(colour_, dot, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({double(dot), double(gap)});
    painter->setPen(pen);
    const double half = dot / 2.0;
    for (const double x : tick_pixels(rect_->axis(QCPAxis::atBottom)))
        painter->drawLine(QLineF(x, r.bottom() + half, x, r.top() - half));
    for (const double y : tick_pixels(rect_->axis(QCPAxis::atLeft)))
        painter->drawLine(QLineF(r.left() - half, y, r.right() + half, y));
}

// A line down the area, from its top pixel to its bottom one, dotted from the bottom up; or across
// it, from its left pixel to its right one, dotted from the left.
QImage DottedGrid::line_picture(Qt::Orientation orientation, int length, double device_pixel_ratio) const
{
    const QSize size = orientation == Qt::Vertical ? QSize(dot, length) : QSize(length, dot);
    QImage image(QSize(static_cast<int>(std::ceil(size.width() * device_pixel_ratio)),
                       static_cast<int>(std::ceil(size.height() * device_pixel_ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int along = 0; along < length; along += dot + gap) {
        const QRect one = orientation == Qt::Vertical ? QRect(0, length - dot - along, dot, dot) : QRect(along, 0, dot, dot);
        painter.fillRect(one, colour_);
    }
    return image;
}

// On a raster a line of no width lies where the library's lines of no width lie, the axis lines and
// ticks: on the pixel at its rounded position when they are one device pixel thin, centred on it when
// they are one figure pixel wide on a dense screen.
void DottedGrid::copy_lines(QCPPainter* painter)
{
    const QRect r = rect_->rect();
    const double ratio = painter->device()->devicePixelRatioF();
    if (down_.devicePixelRatio() != ratio || down_.deviceIndependentSize().height() != r.height())
        down_ = line_picture(Qt::Vertical, r.height(), ratio);
    if (across_.devicePixelRatio() != ratio || across_.deviceIndependentSize().width() != r.width())
        across_ = line_picture(Qt::Horizontal, r.width(), ratio);
    const double centred = painter->modes().testFlag(QCPPainter::pmNonCosmetic) ? -dot / 2.0 : 0;
    for (const double x : tick_pixels(rect_->axis(QCPAxis::atBottom)))
        painter->drawImage(QPointF(std::round(x) + centred, r.top() + centred), down_);
    for (const double y : tick_pixels(rect_->axis(QCPAxis::atLeft)))
        painter->drawImage(QPointF(r.left() + centred, std::round(y) + centred), across_);
}

} // namespace orvik
