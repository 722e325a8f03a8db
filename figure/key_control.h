#pragma once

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
};

} // namespace orvik
