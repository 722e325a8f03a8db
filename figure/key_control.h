#pragma once
#include <QRect>

class QPainter;

namespace orvik {

class Area;

// A control of the figure that the keyboard can reach: it is drawn in an area of its own, and
// answers the keys that move it as the mouse would.
class KeyControl {
public:
    virtual ~KeyControl() = default;
    virtual Area* area() const = 0;
    // True when the key (a Qt::Key) means something to the control; it has then acted on it.
    virtual bool press_key(int key) = 0;
    // Where the focus ring goes round it, in the figure's pixels: its area's rectangle, unless it is
    // a part of an area.
    virtual QRect ring_rect() const;
    // False for a stop only the keyboard reaches, as a line of a title is: a click in its area is
    // a click on the area.
    virtual bool takes_clicks() const { return true; }
    // What it shows on the window beside the ring while it has the focus, never in an image.
    virtual void paint_on_window(QPainter&) const { }
};

} // namespace orvik
