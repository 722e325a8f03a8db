#pragma once
#include <QObject>
#include <vector>

#include "figure/figure_event.h"
#include "figure/key_control.h"

namespace orvik {

class Figure;

// The keyboard's way through a figure's controls: Tab and Shift+Tab go round them in the order given,
// starting on the first, a ring shows on screen around the one they are on, and the keys that
// control does not know of are left to the figure's other handlers. A click on a control puts the
// ring's place there without showing it, as a desktop's widgets show their focus only to the keyboard.
class ControlRing : public QObject {
public:
    ControlRing(Figure* fig, std::vector<KeyControl*> order);

    KeyControl* current() const;   // the first at the start; nullptr after a click elsewhere than on a control

private:
    void on_key(const FigureEvent& event);
    void on_press(const FigureEvent& event);
    void go(int steps);
    void show_ring();

    Figure* fig_;
    std::vector<KeyControl*> order_;
    int current_ = -1;
};

} // namespace orvik
