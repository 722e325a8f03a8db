/*
 * Turns four slider values into axis limits and a sample count.
 */
#include "plot/view.h"

#include <cmath>

namespace orvik {

namespace {

int sample_count(double x_scale)
{
    // A scale of 1.57 gives floor(15.7) * 10 = 150 samples.
    if (x_scale > 1.2)
        return static_cast<int>(std::floor(10 * x_scale)) * 10;
    return 80;
}

} // namespace

View view_of_sliders(double x_range, double x_scale, double y_range, double y_scale)
{
    return View{x_range, x_range + 10 * x_scale, y_range, y_range + 10 * y_scale, sample_count(x_scale)};
}

} // namespace orvik
