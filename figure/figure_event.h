#pragma once
#include <QString>
#include <Qt>

namespace orvik {

class Area;

// What every figure event carries.
struct FigureEvent {
    QString key;                           // key text, case-sensitive; empty for mouse events
    Qt::MouseButton button = Qt::NoButton; // the released button
    Area* area = nullptr;                  // plotting area under the pointer, or nullptr
    double x = 0, y = 0;                   // pointer's data coordinates in `area` (valid when area != nullptr)
};

} // namespace orvik
