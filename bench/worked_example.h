// The values every benchmark measures with: y = x^2 - 2x - 3 with Xo1 = 3, Xo2 = -1, P1 = (1, -5)
// and P2 = (0, -4), so every curve and every text of a plot window is there.
#pragma once

#include "analysis/coefficient_set.h"

namespace orvik {

inline CoefficientSet worked_example()
{
    // a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2
    return CoefficientSet{1, -2, -3, 3, -1, 1, -5, 0, -4, {}};
}

} // namespace orvik
