#pragma once
#include <QString>
#include <functional>
#include <qcustomplot.h>
#include <vector>

namespace orvik {

struct CurveStyle {
    QString colour;        // a colour name or "#rgb" / "#rrggbb"
    double width_pt = 1.5;
    bool dashed = false;
    double opacity = 1.0;
    // A dash pattern of its own, in pen widths (dash, gap, dash, gap …), in place of `dashed`'s:
    // lines that print in grey are told apart by it.
    std::vector<double> dash_pattern{};
    // A colour fills the shape the samples outline, closed from the last back to the first and cut
    // at the view; empty for a line alone. A width of 0 draws no line.
    QString fill{};
    double fill_opacity = 0.3;
};

// A curve of an area. It keeps the samples and the style exactly as they were given; the drawing
// gets non-finite values as gaps and huge ones pulled in to a range the painter can handle.
// An arrowhead is a curve too: one triangle mark with no line, drawn whole even on the area's edge.
class Curve : public QCPCurve {
public:
    enum class Mark { none, arrow_right, arrow_up };
    static constexpr double arrowhead_size_pt = 10;   // the side of the box an arrowhead fills
    static double arrowhead_reach_px();               // from an arrowhead's centre to its outer edge

    const CurveStyle& style() const { return style_; }
    const std::vector<double>& xs() const { return xs_; }
    const std::vector<double>& ys() const { return ys_; }
    // The equation the samples were taken from, where the curve has one: what the curve is at any x,
    // not only at its samples (a note on the curve reads it there).
    using Function = std::function<double(double)>;
    void set_function(Function f) { function_ = std::move(f); }
    const Function& function() const { return function_; }
    Mark mark() const { return mark_; }
    QPointF mark_pixel() const;   // where an arrowhead's centre lies
    // The rectangle the library clips the curve's drawing to (and moves up by one pixel first).
    QRect clipping() const;

protected:
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;
    void drawCurveLine(QCPPainter* painter, const QVector<QPointF>& lines) const override;
    void draw_fill(QCPPainter* painter) const;
    QRectF view_pixels() const;

private:
    friend class Area;   // makes every curve, on its own axes
    Curve(QCPAxis* x_axis, QCPAxis* y_axis, const std::vector<double>& xs, const std::vector<double>& ys,
          const CurveStyle& style);
    Curve(QCPAxis* x_axis, QCPAxis* y_axis, Mark mark, const QString& colour);

    CurveStyle style_;
    std::vector<double> xs_, ys_;
    Mark mark_ = Mark::none;
    Function function_;
};

} // namespace orvik
