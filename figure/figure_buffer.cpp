#include "figure/figure_buffer.h"
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <vector>

namespace orvik {

void draw_hairlines_one_figure_pixel(QCPPainter& painter, double device_pixel_ratio)
{
    if (device_pixel_ratio > 1)
        painter.setMode(QCPPainter::pmNonCosmetic, true);
}

FigureBuffer::FigureBuffer(const QSize& size, double device_pixel_ratio)
    : QCPAbstractPaintBuffer(size, device_pixel_ratio)
{
    // A virtual call from the base constructor would not reach this override, so the image is
    // allocated here.
    FigureBuffer::reallocateBuffer();
}

QCPPainter* FigureBuffer::startPainting()
{
    auto* painter = new QCPPainter(&image_);
    draw_hairlines_one_figure_pixel(*painter, devicePixelRatio());
    return painter;
}

// Painted as one image under a clip of several rectangles (the parts a change redrew), the raster
// engine fills the window span by span and hands the spans to the global thread pool; waking its threads
// costs more than the copy. Each rectangle painted on its own is a plain copy of its pixels on this
// thread. A ratio without whole device pixels per figure pixel keeps the one image.
namespace {

// The rectangles of the region that the window paints now, in the painter's coordinates; none unless
// each is a whole number of figure pixels.
std::vector<QRect> painted_parts(QPainter& painter)
{
    const QRegion device = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    const QTransform to_device = painter.deviceTransform();
    if (device.rectCount() < 2 || painter.hasClipping() || to_device.type() > QTransform::TxScale)
        return {};
    const QTransform from_device = to_device.inverted();
    std::vector<QRect> parts;
    for (const QRect& r : device) {
        const QRectF part = from_device.mapRect(QRectF(r));
        if (part != QRectF(part.toRect()))
            return {};
        parts.push_back(part.toRect());
    }
    return parts;
}

} // namespace

// Painted as one image under a clip of several rectangles (the parts a change redrew), the raster
// engine copies the image span by span and hands the spans to the global thread pool; waking its
// threads costs more than the copy. Each rectangle painted on its own is a plain copy of its pixels,
// on this thread.
void FigureBuffer::draw(QCPPainter* painter) const
{
    if (!painter || !painter->isActive())
        return;
    const std::vector<QRect> parts = painted_parts(*painter);
    if (parts.empty()) {
        painter->drawImage(QPointF(0, 0), image_);
        return;
    }
    for (const QRect& part : parts) {
        painter->save();
        painter->setClipRect(part);
        painter->drawImage(QPointF(0, 0), image_);
        painter->restore();
    }
}

void FigureBuffer::clear(const QColor& colour)
{
    image_.fill(colour);
}

// Sized as the library sizes its pixmap buffers, and empty until the first replot fills it.
void FigureBuffer::reallocateBuffer()
{
    setInvalidated();
    image_ = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(devicePixelRatio());
    image_.fill(Qt::transparent);
}

namespace {
constexpr int max_step = 8;   // figure pixels; ratios such as 1.25, 1.5 and 1.75 have one
}

QRect FigureBuffer::aligned(const QRect& r) const
{
    const double ratio = devicePixelRatio();
    for (int step = 1; step <= max_step; ++step) {
        // At ratio 1.25, steps 1 to 3 give 1.25, 2.5 and 3.75; step 4 gives exactly 5, so a left
        // edge of 10 moves back to 8, which is device pixel 10.
        const double device = step * ratio;
        if (device != std::round(device))
            continue;
        const int left = r.left() - r.left() % step;
        const int top = r.top() - r.top() % step;
        // A device pixel that reaches past the last figure pixel still belongs to the part.
        const int grow = ratio == std::round(ratio) ? 0 : 1;
        const QRect whole(QPoint(0, 0), size());
        return QRect(QPoint(left, top), r.bottomRight() + QPoint(grow, grow)) & whole;
    }
    // The empty result makes Figure::redraw_areas give up and replot the whole figure.
    return {};
}

QImage FigureBuffer::cleared_part(const QRect& r)
{
    const double ratio = devicePixelRatio();
    const int x = static_cast<int>(std::lround(r.left() * ratio));
    const int y = static_cast<int>(std::lround(r.top() * ratio));
    // At ratio 1.25 a figure 101 pixels wide has an image 126 wide, but its edge rounds up to 127;
    // the clamp keeps the view inside image_.
    const int right = std::min(image_.width(), static_cast<int>(std::ceil((r.left() + r.width()) * ratio)));
    const int bottom = std::min(image_.height(), static_cast<int>(std::ceil((r.top() + r.height()) * ratio)));
    const qsizetype line = image_.bytesPerLine();
    // The view borrows image_'s memory and line length, at four bytes a pixel, so it must not
    // outlive a reallocation.
    uchar* first = image_.bits() + y * line + x * 4;
    QImage part(first, right - x, bottom - y, line, image_.format());
    part.setDevicePixelRatio(ratio);
    part.fill(Qt::transparent);
    return part;
}

} // namespace orvik
