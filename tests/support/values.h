#pragma once
// The nine values of the entry form as tests give them.
#include <charconv>
#include <optional>
#include <string>

#include "analysis/coefficient_set.h"

namespace orvik::testing_values {

// The nine values with every member defaulted, so that a test names only the values it gives:
// Values{.a = 1, .b = -2, .Xo1 = 3}. Anything left out is 0 for a, b, c and absent otherwise.
// (CoefficientSet itself leaves the six optional values without an initialiser of their own, which
// designated initialisers that skip them would be warned about.)
struct Values {
    double a = 0, b = 0, c = 0;
    std::optional<double> Xo1{}, Xo2{}, Xp1{}, Yp1{}, Xp2{}, Yp2{};

    operator CoefficientSet() const { return CoefficientSet{a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2, {}}; }
};

// The worked example: y = x² - 2x - 3 with its intercepts Xo1 = 3 and Xo2 = -1, and the points
// P1 = (1, -5) and P2 = (0, -4), both outside the parabola with two tangents each, so every curve and
// every text of a plot window and of the solution is there.
inline Values worked_example()
{
    return Values{.a = 1, .b = -2, .c = -3, .Xo1 = 3, .Xo2 = -1, .Xp1 = 1, .Yp1 = -5, .Xp2 = 0, .Yp2 = -4};
}

// Values as a student types them: the texts, and the doubles read from them. An a, b or c left out
// is "0"; an optional value left out is absent.
// typed({.a = "1", .Xp1 = "0.7", .Yp1 = "0.49"})
inline CoefficientSet typed(TypedTexts texts)
{
    for (std::string* required : {&texts.a, &texts.b, &texts.c})
        if (required->empty())
            *required = "0";
    const auto value = [](const std::string& text) {
        double read = 0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        return read;
    };
    const auto optional = [&](const std::string& text) {
        return text.empty() ? std::optional<double>() : std::optional<double>(value(text));
    };
    return CoefficientSet{value(texts.a),     value(texts.b),     value(texts.c),     optional(texts.Xo1),
                          optional(texts.Xo2), optional(texts.Xp1), optional(texts.Yp1), optional(texts.Xp2),
                          optional(texts.Yp2), texts};
}

} // namespace orvik::testing_values
