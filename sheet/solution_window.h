#pragma once
#include <vector>

#include "solution/solution_steps.h"

class QWidget;

namespace orvik {

// The worked solution in a plain, scrollable window of its own, "Orvik - soluzione", placed beside
// `beside` when the screen has room on its right or left (overlapping it least otherwise). The
// window belongs to `beside`: it closes when `beside` goes. Closing it (or Esc) deletes it.
QWidget* open_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside);

// The solution beside `beside`, which has one solution window: asked again, the open one is shown and
// raised rather than a second opened.
QWidget* show_solution_window(const std::vector<SolutionStep>& steps, QWidget* beside);

} // namespace orvik
