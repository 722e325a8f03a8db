#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/key_control.h"
#include <QObject>
#include <functional>

namespace orvik {

// A slider drawn inside its own area, so it belongs to the figure and to saved images. A horizontal
// slider's area has x over [min, max] and y over [0, 1]; a vertical one the other way round.
// It shows its value beside it: right of a horizontal slider, below a vertical one.
// The keys move it by steps: an arrow by one, Page Up/Down by a page, Home and End to its ends.
class Slider : public QObject, public KeyControl {
    Q_OBJECT
public:
    Slider(Figure* fig, Rect r, Qt::Orientation o, double min, double max, double start, const QString& bar_colour);

    double value() const { return value_; }
    Area* area() const override { return area_; }
    double minimum() const { return min_; }
    double maximum() const { return max_; }
    double step() const { return step_; }
    QPointF pixel_for(double value) const;   // widget pixel where a click sets this value
    QString value_text() const;              // the number shown beside the slider
    QRect value_rect() const;                // where that number is drawn, in widget pixels
    void set_value(double v);                // as a click would set it: clamped to the range, changed emitted
    void set_text_scale(double scale);       // the value's text at this fraction of its full size
    void set_steps(double step, double page);   // a hundredth and a tenth of the range until set
    bool press_key(int key) override;        // Up/Right, Down/Left, Page Up/Down, Home, End
    // What a screen reader says of the value: the shown number unless a window says otherwise (in
    // the words of its language, say).
    QString spoken_value() const { return spoken_ ? spoken_(value_) : value_text(); }
    void set_spoken_value(std::function<QString(double)> spoken) { spoken_ = std::move(spoken); }

signals:
    void changed(double value);   // every change by click or drag, clamped to [min, max]

private:
    void on_press(const FigureEvent& event);
    void on_move(const FigureEvent& event);
    void on_release(const FigureEvent& event);
    double value_at(QPointF pixel) const;
    void step_by(double delta);
    void show_value();
    void size_value_text(double scale);

    Figure* fig_;
    Area* area_;
    Qt::Orientation orientation_;
    double min_, max_, value_;
    double step_, page_;
    QCPItemRect* bar_;
    QCPItemText* value_text_;
    bool dragging_ = false;
    std::function<QString(double)> spoken_;
};

} // namespace orvik
