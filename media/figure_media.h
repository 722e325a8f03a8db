#pragma once
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <memory>

#include "media/outcome.h"

class QCPPainter;
class QPainter;
class QPaintDevice;

namespace orvik {

class Figure;

// The one set-up of a painter for vector media (SVG, PDF, printer, the page with the solution): lines
// and texts stay such, nothing is drawn from cached pixmaps, and lines of no width scale with the
// drawing like the rest, so a dotted grid prints dotted on every one of them.
class VectorPainter {
public:
    explicit VectorPainter(QPaintDevice& device);
    ~VectorPainter();
    VectorPainter(const VectorPainter&) = delete;
    VectorPainter& operator=(const VectorPainter&) = delete;

    bool active() const;                                   // false when the device would not start
    void draw_figure(Figure& fig, const QRectF& target);   // scaled to fit, its aspect kept, centred
    QPainter& painter();                                   // for what is drawn beside the figure
    bool end();                                            // false when the device failed

private:
    std::unique_ptr<QCPPainter> painter_;
};

// The figure as the screen shows it: at the window's device pixels, with a resolution of 80 dots per
// inch times the device pixel ratio, so the image is as sharp as the screen and as large on paper.
// A null image when there is no memory for it, or it could not be drawn.
QImage figure_image(Figure& fig);

// The device pixels of figure_image.
QSize figure_image_size(const Figure& fig);

// Why no image of `pixels` could be made: "not enough memory for an image of 10000 × 10000".
QString no_memory_for_image(const QSize& pixels);

// The PNG file's bytes of figure_image, made in memory so that writing them is a step of its own; or
// why they could not be made.
Outcome<QByteArray> figure_png(Figure& fig);

} // namespace orvik
