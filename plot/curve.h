#pragma once
#include <QString>
#include <qcustomplot.h>
#include <vector>

namespace orvik {

struct CurveStyle {
    QString colour;        // a colour name or "#rgb" / "#rrggbb"
    double width_pt = 1.5;
    bool dashed = false;
    double opacity = 1.0;
};

// A curve of an area. It keeps the samples and the style exactly as they were given; what is handed
// to the drawing code has non-finite values turned into gaps.
class Curve : public QCPCurve {
public:
    Curve(QCPAxis* x_axis, QCPAxis* y_axis, const std::vector<double>& xs, const std::vector<double>& ys,
          const CurveStyle& style);

    const CurveStyle& style() const { return style_; }
    const std::vector<double>& xs() const { return xs_; }
    const std::vector<double>& ys() const { return ys_; }

private:
    CurveStyle style_;
    std::vector<double> xs_, ys_;
};

// What tests and the plot window read back from a curve.
struct CurveInfo {
    QString colour;        // exactly the text that was given ("#f0f", "green")
    double width_pt = 0;
    bool dashed = false;
    double opacity = 1;
    std::vector<double> xs, ys;
    std::size_t samples() const { return xs.size(); }
};
CurveInfo describe(const Curve* curve);

} // namespace orvik
