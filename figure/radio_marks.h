#pragma once
#include "figure/area.h"
#include <qcustomplot.h>

namespace orvik {

// The circles of a radio group, one per row, the marked one with a filled disc inside. Rows are spread
// evenly over the area's height, top to bottom.
class RadioMarks : public QCPLayerable {
    Q_OBJECT
public:
    static constexpr double circle_x = 0.15;   // area fraction of the circles' centres
    static constexpr double text_x = 0.28;     // area fraction where the option texts start

    RadioMarks(Area* area, int count);

    static double row_y(int index, int count);  // data y of a row's centre
    int marked() const { return marked_; }
    void mark(int index);
    QPointF centre(int index) const;            // widget pixel of a circle's centre
    QRect circle_rect(int index) const;         // the pixels a circle covers

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    double radius() const;
    QColor face() const;
    void paint_circle(QPainter* painter, QPointF c, double r, bool marked) const;
    const QImage& circle_picture(bool marked) const;

    Area* area_;
    int count_;
    int marked_ = 0;
    // Antialiased circles cost more than everything else in a group; they are drawn once per size.
    mutable QImage circle_, marked_circle_;
    mutable double pictured_radius_ = 0;
    mutable QColor pictured_face_;
};

} // namespace orvik
