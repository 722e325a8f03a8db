#pragma once
#include "figure/area.h"
#include "figure/figure.h"
#include <QObject>
#include <QPointer>

namespace orvik {

// A data cursor on one curve, destroyed with it. While the pointer is within a few pixels of the curve,
// a note shows the coordinates of the curve point nearest to it (on a curve with an equation, the
// equation's value at the x the note writes); the note goes when the pointer leaves.
// One key shows or hides its notes, another makes it follow the pointer or stop: the figure's owner
// gives them. A cursor whose curve has left its area does nothing.
// The keys a cursor answers, as FigureEvent::key gives them ("v").
struct HoverKeys {
    QString notes;    // shows or hides the notes
    QString follow;   // follows the pointer, or stops
};

class HoverCursor : public QObject {
    Q_OBJECT
public:
    static constexpr double reach_px = 5;   // how near the pointer must come to the curve

    HoverCursor(Figure* fig, Area* area, Curve* curve, HoverKeys keys);   // notes shown, following
    ~HoverCursor() override;

    bool note_visible() const;
    bool notes_enabled() const { return enabled_; }
    bool following() const { return following_; }
    QString note_text() const;

private:
    void on_key(const FigureEvent& event);
    void on_move(const FigureEvent& event);
    void follow(const FigureEvent& event);
    bool curve_in_area() const;
    void show_note();

    Figure* fig_;
    Area* area_;
    Curve* curve_;
    HoverKeys keys_;
    QPointer<QCPItemText> note_;
    bool on_curve_ = false;   // the pointer was on the curve at the last motion that was followed
    bool enabled_ = true;
    bool following_ = true;
};

HoverCursor* attach_hover_cursor(Figure* fig, Area* area, Curve* curve, HoverKeys keys);   // owned by the curve

} // namespace orvik
