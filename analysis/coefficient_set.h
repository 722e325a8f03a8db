#pragma once
#include <optional>

namespace orvik {

// The nine values read from the entry form. Absent differs from zero, and the sign of zero is kept.
struct CoefficientSet {
    double a = 0, b = 0, c = 0;
    std::optional<double> Xo1, Xo2, Xp1, Yp1, Xp2, Yp2;
};

} // namespace orvik
