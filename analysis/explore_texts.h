#pragma once
// What the explore window states for one position of its three sliders: the values as exact decimal
// texts, the title's line, and the short sentence a screen reader hears after a move.
#include <optional>
#include <string>

#include "analysis/coefficient_set.h"
#include "analysis/exact_analysis.h"

namespace orvik {

// The shortest decimal that reads back as the value: 1.5 -> "1.5", -0.1 -> "-0.1", 2 -> "2", -0.0 -> "0".
std::string slider_text(double value);

// The three values with the texts slider_text gives them, so that what is stated is exact for the
// decimal the slider shows, not for its double.
CoefficientSet explored_values(double a, double b, double c);

// The first line of the plot window's title for the values (equation, derivative, vertex, focus,
// axis, directrix), or "a = 0: non è una parabola" when a is 0, or nothing when the values are beyond
// what the program computes with.
std::optional<std::string> explored_title(const CoefficientSet& values);

// A number as Italian is read aloud: a decimal comma, "meno" for the sign, no trailing zeros:
// "-2.50" -> "meno 2,5", "0.67" -> "0,67", "3.00" -> "3".
std::string spoken_decimal(const std::string& text);

// The sentence after a move of one coefficient: its name and value, then the vertex rounded as the
// title rounds it, "a 1,5: vertice 0,67; meno 2,33". For a = 0: "a 0: non è una parabola".
std::string move_announcement(char coefficient, const CoefficientSet& values);

// The exact vertex of the values (a not 0).
struct ExactVertex {
    mpq_class x, y;
};
ExactVertex exact_vertex(const CoefficientSet& values);

} // namespace orvik
