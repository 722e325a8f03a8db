#pragma once
// What the tests and the benchmarks do to a figure that no user can: draw what is pending at once.
#include "figure/figure.h"

namespace orvik {

struct FigureProbe {
    // The pending redraws done and their pixels put on the window, as the event loop would do next.
    static void show_now(Figure& fig) { fig.show_now(); }
};

} // namespace orvik
