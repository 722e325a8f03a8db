#pragma once
#include "figure/curve.h"
#include <QPointF>
#include <QRect>
#include <QString>
#include <memory>
#include <qcustomplot.h>
#include <vector>

namespace orvik {

class DottedGrid;
class Figure;
class TickLabels;
class TitleItem;

struct TextStyle {
    QString colour = "black";
    double size_pt = 10;
    bool italic = false;
};
// The pixel boxes of the tick numbers an area draws, for each of its two axes.
struct TickBoxes {
    std::vector<QRect> x, y;
};

// A text of an area, placed at data coordinates.
class Text : public QCPItemText {
public:
    using QCPItemText::QCPItemText;
};

// One plotting area: an axis rectangle with its own axes and data coordinates, its list of curves
// in drawing order, its list of texts and its title.
class Area {
public:
    ~Area();
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

    // Fixed view; drawing never changes it. A range of no width is widened only for drawing.
    void set_view(double xl, double xr, double yb, double yt);
    double view_left() const;
    double view_right() const;
    double view_bottom() const;
    double view_top() const;

    void set_unit_ticks();          // major ticks at every whole unit; no minor ticks
    void set_tick_step(double step);   // major ticks at every multiple of `step`; no minor ticks
    void set_tick_steps(double x_step, double y_step);   // the same, a step for each axis
    void set_grid_dotted();         // dotted lines at every major tick; no special zero line
    void set_true_minus_ticks();    // negative tick numbers with "−" (U+2212), as on printed paper
    void set_axis_lines_at_zero();  // left frame line at data x = 0, bottom at data y = 0, top/right hidden
    void set_background(const QString& colour);
    void set_tick_colour(const QString& colour);   // tick marks and tick labels of both axes
    void set_frame_colours(const QString& colour); // all four frame lines, hidden ones too
    void hide_axes();                              // no frame lines, ticks or labels (controls)

    Curve* plot(const std::vector<double>& xs, const std::vector<double>& ys, const CurveStyle& style);
    Curve* arrowhead_right(const QString& colour); // at the right edge (area fraction 1), data y = 0
    Curve* arrowhead_up(const QString& colour);    // at data x = 0, the top edge (area fraction 1)
    void remove_curve(Curve* curve);               // no-op if not in the area
    void remove_curves();                          // every curve, arrowheads included
    bool has_curve(const Curve* curve) const;
    std::vector<Curve*> curves() const;            // drawing order

    Text* add_text(double x, double y, const QString& text, const TextStyle& style); // centred on (x, y)
    void remove_text(Text* text);                  // no-op if not in the area
    bool has_text(const Text* text) const;
    std::vector<Text*> texts() const;              // the title is not one of them
    void hide_texts();

    void set_title(const QString& text);           // three lines with $...$ math segments, above the area
    QString title() const;
    QRect title_box() const;                       // pixel rectangle of the title's box; empty without one

    QPointF pixel_at(double x, double y) const;    // widget pixel of a data point
    QPointF data_at(QPointF pixel) const;          // data point of a widget pixel
    QRect rect() const;                            // pixel rectangle of the data area
    TickBoxes tick_label_boxes() const;            // where the last drawing put the tick numbers
    bool contains(QPointF pixel) const;            // inside the data rectangle, edges included
    Figure* figure() const;

    // Moves the axis lines to data zero for the current view and size; the figure calls it after
    // every layout pass.
    void place_axis_lines();

private:
    friend class Figure;                                  // makes every area, in an axis rectangle of its own
    friend QCPAxisRect* axis_rect_of(const Area& area);   // for the figure's own pieces (figure/in_area.h)

    Area(Figure* fig, QCPAxisRect* rect);

    Curve* add_curve(Curve* curve);
    void apply_view();
    QCPAxis* x_axis() const;
    QCPAxis* y_axis() const;
    std::vector<QCPAxis*> all_axes() const;

    Figure* fig_;
    QCPAxisRect* rect_;
    double xl_ = 0, xr_ = 1, yb_ = 0, yt_ = 1;
    bool lines_at_zero_ = false;
    std::vector<Curve*> curves_;
    std::vector<Text*> texts_;
    TitleItem* title_ = nullptr;
    TickLabels* tick_labels_ = nullptr;
    DottedGrid* grid_ = nullptr;
};

} // namespace orvik
