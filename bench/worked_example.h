// The values every benchmark measures with: y = x^2 - 2x - 3 with Xo1 = 3, Xo2 = -1, P1 = (1, -5)
// and P2 = (0, -4), so every curve and every text of a plot window is there.
#pragma once

#include "analysis/coefficient_set.h"

namespace orvik {

inline CoefficientSet worked_example()
{
    // a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2, then the same as typed
    return CoefficientSet{1, -2, -3, 3, -1, 1, -5, 0, -4, {"1", "-2", "-3", "3", "-1", "1", "-5", "0", "-4"}};
}

// Long decimals whose tangents through the points have irrational slopes, so that rounding the
// title's numbers needs the square roots; P1 lies just outside, P2 well outside.
inline CoefficientSet long_decimals()
{
    return CoefficientSet{-0.0123456, 98765.4321, -1234.5678, 17.125, -3.3, 0.7, 0.48999, 123.456, -98765.4321,
                          {"-0.0123456", "98765.4321", "-1234.5678", "17.125", "-3.3", "0.7", "0.48999", "123.456",
                           "-98765.4321"}};
}

} // namespace orvik
