#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include <QObject>

namespace orvik {

// A slider drawn inside its own area, so it belongs to the figure and to saved images. A horizontal
// slider's area has x over [min, max] and y over [0, 1]; a vertical one the other way round.
// It shows its value beside it: right of a horizontal slider, below a vertical one.
class Slider : public QObject {
    Q_OBJECT
public:
    Slider(Figure* fig, Rect r, Qt::Orientation o, double min, double max, double start, const QString& bar_colour);

    double value() const { return value_; }
    Area* area() const { return area_; }
    QPointF pixel_for(double value) const;   // widget pixel where a click sets this value
    QString value_text() const;              // the number shown beside the slider
    QRect value_rect() const;                // where that number is drawn, in widget pixels
    void set_value(double v);                // as a click would set it: clamped to the range, changed emitted
    void set_text_scale(double scale);       // the value's text at this fraction of its full size

signals:
    void changed(double value);   // every change by click or drag, clamped to [min, max]

private:
    void on_press(const FigureEvent& event);
    void on_move(const FigureEvent& event);
    void on_release(const FigureEvent& event);
    double value_at(QPointF pixel) const;
    void show_value();
    void size_value_text(double scale);

    Figure* fig_;
    Area* area_;
    Qt::Orientation orientation_;
    double min_, max_, value_;
    QCPItemRect* bar_;
    QCPItemText* value_text_;
    bool dragging_ = false;
};

} // namespace orvik
