#pragma once
#include <QColor>
#include <QImage>
#include <qcustomplot.h>

namespace orvik {

// The dotted lines at every major tick of an area's bottom and left axes: dots one figure pixel
// square, two pixels apart, at every device pixel ratio and on every medium. Vector media get dotted
// lines. A raster gets one picture of a dotted line down the area and one across it, made at its
// device pixels and copied to every line: stroking a dotted pen one figure pixel wide costs several
// times more on a dense screen, where its dots are many device pixels.
class DottedGrid : public QCPLayerable {
    Q_OBJECT
public:
    explicit DottedGrid(QCPAxisRect* rect);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    void draw_lines(QCPPainter* painter) const;
    void copy_lines(QCPPainter* painter);
    QImage line_picture(Qt::Orientation orientation, int length, double device_pixel_ratio) const;

    QCPAxisRect* rect_;
    QColor colour_;
    QImage down_, across_;   // the pictures of the last raster drawn on, kept while they fit
};

} // namespace orvik
