#pragma once
#include <QImage>
#include <QRect>
#include <qcustomplot.h>

namespace orvik {

// The figure's one paint buffer: every layer is drawn into it, and the window shows it over the
// figure's background. Unlike the library's own pixmap buffer, any rectangle of it can be drawn
// again in place, so a change redraws only the pixels it touches.
class FigureBuffer : public QCPAbstractPaintBuffer {
public:
    FigureBuffer(const QSize& size, double device_pixel_ratio);

    QCPPainter* startPainting() override;
    void draw(QCPPainter* painter) const override;
    void clear(const QColor& colour) override;

    // Whether `r` (figure pixels) starts and ends on whole device pixels: at a fractional device
    // pixel ratio only some rectangles do.
    bool on_device_pixels(const QRect& r) const;
    // The pixels of `r`, transparent, as an image of their own that writes straight into the buffer;
    // it has the buffer's device pixel ratio, and its painters must be moved by -r.topLeft().
    // `r` must lie inside the buffer and on device pixels.
    QImage cleared_part(const QRect& r);

protected:
    void reallocateBuffer() override;

private:
    QImage image_;
};

} // namespace orvik
