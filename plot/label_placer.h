#pragma once
#include <QLabel>
#include <QWidget>

namespace orvik {

// Keeps `label` (a child of `window`, raised above its siblings) centred on (relx * width, rely * height)
// of the window, placed again on every resize of the window.
void place_label(QLabel* label, QWidget* window, double relx, double rely);

} // namespace orvik
