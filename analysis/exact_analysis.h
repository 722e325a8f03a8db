#pragma once
#include <gmpxx.h>

#include <optional>

#include "analysis/coefficient_set.h"
#include "analysis/surd.h"

namespace orvik {

// The nine values exactly as they were written.
struct ExactValues {
    mpq_class a, b, c;
    std::optional<mpq_class> Xo1, Xo2, Xp1, Yp1, Xp2, Yp2;
};

// The values of a set, each from its text; a value that came without one counts as the shortest
// decimal that reads back as its double.
ExactValues exact_values(const CoefficientSet&);

// A line y = m·x + q.
struct ExactLine {
    Surd m;  // slope
    Surd q;  // intercept
};

// The tangent at a given abscissa xo: the point (xo; y0) and its line.
struct ExactAbscissaTangent {
    mpq_class xo;
    mpq_class y0;  // the parabola's ordinate at xo
    ExactLine line;
};

// Where a given point lies: inside the parabola (no tangent), on it (one tangent, counted twice) or
// outside (two).
enum class PointPlace { inside, on, outside };

// The tangents through a given point P = (xp; yp): the lines y = m(x − xp) + yp whose slopes
// solve m² − 2s·m + (b² − 4ac + 4a·yp) = 0, that is m = s ± √R.
struct ExactPointTangents {
    mpq_class xp, yp;
    mpq_class f;  // the parabola's ordinate at xp
    mpq_class s;  // b + 2a·xp
    mpq_class r;  // R = s² − b² + 4ac − 4a·yp = 4a·(f − yp)
    PointPlace place = PointPlace::inside;
    ExactLine low, high;  // slope s − √R, then s + √R; only when the point is not inside
};

// Everything the title and the worked solution state, exact.
struct ExactAnalysis {
    ExactValues k;
    mpq_class delta;   // b² − 4ac
    mpq_class vx, vy;  // vertex (−b/2a; −Δ/4a); the focus has vx too, and the axis is x = vx
    mpq_class fy;      // focus ordinate (1 − Δ)/4a
    mpq_class yd;      // directrix y = (−1 − Δ)/4a
    std::optional<ExactAbscissaTangent> to1, to2;  // when Xo1, Xo2 are given
    std::optional<ExactPointTangents> tp1, tp2;    // when both coordinates of P1, P2 are given
};

// Needs a ≠ 0.
ExactAnalysis exact_analysis(const ExactValues&);

} // namespace orvik
