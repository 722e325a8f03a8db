/*
 * Keeps the figure's pixels in a QImage that the plotting library paints into and copies to the
 * window. For a partial redraw, on_device_pixels is asked first, then cleared_part hands out a
 * cleared window onto the same memory.
 */
#include "plot/figure_buffer.h"
#include <cmath>

namespace orvik {

FigureBuffer::FigureBuffer(const QSize& size, double device_pixel_ratio)
    : QCPAbstractPaintBuffer(size, device_pixel_ratio)
{
    FigureBuffer::reallocateBuffer();
}

QCPPainter* FigureBuffer::startPainting()
{
    return new QCPPainter(&image_);
}

void FigureBuffer::draw(QCPPainter* painter) const
{
    if (painter && painter->isActive())
        painter->drawImage(QPointF(0, 0), image_);
}

void FigureBuffer::clear(const QColor& colour)
{
    image_.fill(colour);
}

// Sized as the library sizes its pixmap buffers, and empty until the first replot fills it.
void FigureBuffer::reallocateBuffer()
{
    setInvalidated();
    image_ = QImage(mSize * mDevicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(mDevicePixelRatio);
    image_.fill(Qt::transparent);
}

// Tests all four edges: at a ratio of 1.25 an edge at 4 lands on 5 and passes, while 6 lands on
// 7.5 and fails.
bool FigureBuffer::on_device_pixels(const QRect& r) const
{
    for (int v : {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}) {
        const double device = v * mDevicePixelRatio;
        if (device != std::round(device))
            return false;
    }
    return true;
}

QImage FigureBuffer::cleared_part(const QRect& r)
{
    const int x = static_cast<int>(r.left() * mDevicePixelRatio);
    const int y = static_cast<int>(r.top() * mDevicePixelRatio);
    const int width = static_cast<int>(r.width() * mDevicePixelRatio);
    const int height = static_cast<int>(r.height() * mDevicePixelRatio);
    const qsizetype line = image_.bytesPerLine();
    uchar* first = image_.bits() + y * line + x * 4;
    // This image borrows the buffer's memory and copies nothing, so it must not be used after
    // reallocateBuffer or the buffer's end. Keeping the full line length lets its rows step
    // through the larger image.
    QImage part(first, width, height, line, image_.format());
    part.setDevicePixelRatio(mDevicePixelRatio);
    part.fill(Qt::transparent);
    return part;
}

} // namespace orvik
