#pragma once
#include <optional>

namespace orvik {

// A view and ambient chosen before the figure is made (the command line), each as its control sets it.
struct ViewChoice {
    std::optional<double> x_range, x_scale, y_range, y_scale;   // the four sliders' values; absent: left alone
    bool dark = false;                                          // the "Dark" ambient
};

} // namespace orvik
