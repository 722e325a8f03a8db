#pragma once
#include <QLabel>
#include <QWidget>

namespace orvik {

// Keeps `label` (a child of `window`, raised above its siblings) centred on (relx * width, rely * height)
// of the window, placed again on every resize of the window.
void place_label(QLabel* label, QWidget* window, double relx, double rely);

// Arial at `size_pt` points, text in `text_colour` on a filled `background`.
void colour_label(QLabel* label, const QString& text_colour, const QString& background, int size_pt);

} // namespace orvik
