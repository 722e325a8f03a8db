#pragma once
#include "analysis/coefficient_set.h"

namespace orvik {

// One plot window. It lives until its window is closed; closing deletes the window and this object.
class PlotWindow {
public:
    // Opens a new plot window for the values; nullptr (and no window) when the analysis refuses them.
    static PlotWindow* open(const CoefficientSet& values);
};

} // namespace orvik
