#pragma once
#include <QPointF>
#include <QString>
#include <Qt>

namespace orvik {

class Area;

// What every figure event carries.
struct FigureEvent {
    QString key;                           // key text, case-sensitive; empty for mouse events
    int key_code = 0;                      // the key itself (Qt::Key), for keys that type no text
    bool repeated = false;                 // a press the system repeats while the key is held down
    Qt::MouseButton button = Qt::NoButton; // the pressed or released button
    Qt::MouseButtons buttons;              // the buttons held down during the event (mouse events)
    Qt::KeyboardModifiers modifiers;       // Shift, Ctrl, Alt, Meta held with the key (key events)
    QPointF pixel;                         // pointer's widget pixel (valid when it is known)
    Area* area = nullptr;                  // plotting area under the pointer, or nullptr
    double x = 0, y = 0;                   // pointer's data coordinates in `area` (valid when area != nullptr)
};

} // namespace orvik
