#pragma once
#include <QObject>
#include <QPointF>

#include "figure/key_control.h"

class QPainter;

namespace orvik {

class Figure;

// A point the arrow keys move over an area, for what the pointer would point at: a stop of the
// keyboard's way whose ring goes round the area, and which shows as a small cross on the window only,
// never in an image of the figure. It starts at the middle of the view; each arrow moves it a
// twentieth of the view, and it stays inside the view, which the sliders may move under it.
class KeyPoint : public QObject, public KeyControl {
    Q_OBJECT
public:
    KeyPoint(Figure* fig, Area* area);

    Area* area() const override { return area_; }
    bool press_key(int key) override;
    bool takes_clicks() const override { return false; }
    void paint_on_window(QPainter& painter) const override;

    QPointF point() const; // in the area's data coordinates, inside its current view

signals:
    void moved(QPointF point);

private:
    QRect cross_rect() const;

    Figure* fig_;
    Area* area_;
    QPointF point_;
    bool placed_ = false; // until an arrow moves it, the point follows the middle of the view
};

} // namespace orvik
