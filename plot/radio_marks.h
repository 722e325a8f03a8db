#pragma once
#include "plot/area.h"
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

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    double radius() const;

    Area* area_;
    int count_;
    int marked_ = 0;
};

} // namespace orvik
