#pragma once
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <memory>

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
QImage figure_image(Figure& fig);

// The PNG file's bytes of figure_image, made in memory so that writing them is a step of its own.
QByteArray figure_png(Figure& fig);

} // namespace orvik
