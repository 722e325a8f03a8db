#pragma once
#include <gmpxx.h>

#include <optional>
#include <string>

namespace orvik {

// The texts the values were read from, as the student or the script wrote them ("0.7", "2.5e+3").
// The title and the worked solution are computed exactly from these, since a double such as 0.7 is
// not 7/10. An empty text with its value present means the value came as a number alone (a test,
// a benchmark): it then counts as the shortest decimal that reads back as that double.
struct TypedTexts {
    std::string a{}, b{}, c{}, Xo1{}, Xo2{}, Xp1{}, Yp1{}, Xp2{}, Yp2{};
};

// Coefficients known exactly that no decimal states: a parabola found from its points or its focus
// has a = 1/3 as readily as a = 2.
struct ExactCoefficients {
    mpq_class a, b, c;
};

// The nine values read from the entry form. Absent differs from zero, and the sign of zero is kept.
struct CoefficientSet {
    double a = 0, b = 0, c = 0;
    std::optional<double> Xo1, Xo2, Xp1, Yp1, Xp2, Yp2;
    TypedTexts typed;
    // When present, a, b and c are these exactly, and a, b, c above are their nearest doubles; the
    // typed texts of a, b and c are then not read.
    std::optional<ExactCoefficients> exact{};
};

} // namespace orvik
