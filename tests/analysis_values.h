#pragma once
#include <optional>

#include "analysis/coefficient_set.h"

namespace orvik::testing_values {

// The nine values with every member defaulted, so that a test names only the values it gives:
// Values{.a = 1, .b = -2, .Xo1 = 3}. Anything left out is 0 for a, b, c and absent otherwise.
struct Values {
    double a = 0, b = 0, c = 0;
    std::optional<double> Xo1{}, Xo2{}, Xp1{}, Yp1{}, Xp2{}, Yp2{};

    operator CoefficientSet() const { return CoefficientSet{a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2}; }
};

} // namespace orvik::testing_values
