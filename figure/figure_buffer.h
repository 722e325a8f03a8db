#pragma once
#include <QImage>
#include <QRect>
#include <qcustomplot.h>

namespace orvik {

// Sets a painter on the figure's pixels at `device_pixel_ratio` to draw lines of no width (grid,
// axis lines, ticks, frames) one figure pixel wide, as paper and the saved image draw them; left to
// itself the library draws them one device pixel thin on a dense screen.
void draw_hairlines_one_figure_pixel(QCPPainter& painter, double device_pixel_ratio);

// The figure's one paint buffer: every layer is drawn into it, and the window shows it over the
// figure's background. Unlike the library's own pixmap buffer, any rectangle of it can be drawn
// again in place, so a change redraws only the pixels it touches.
class FigureBuffer : public QCPAbstractPaintBuffer {
public:
    FigureBuffer(const QSize& size, double device_pixel_ratio);

    QCPPainter* startPainting() override;
    void draw(QCPPainter* painter) const override;
    void clear(const QColor& colour) override;

    // `r` (figure pixels, inside the buffer) grown so that its corner lies on a whole device pixel and
    // it covers every device pixel it touches; empty when the device pixel ratio has no small whole
    // multiple (a part's picture is only the same as the whole's when moved by whole device pixels).
    QRect aligned(const QRect& r) const;
    // The device pixels of an aligned `r`, transparent, as an image of their own that writes straight
    // into the buffer; it has the buffer's device pixel ratio, and its painters must be moved by
    // -r.topLeft().
    QImage cleared_part(const QRect& r);

protected:
    void reallocateBuffer() override;

private:
    QImage image_;
};

} // namespace orvik
