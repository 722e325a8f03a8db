#pragma once
// The inverse problems of the parabola y = ax² + bx + c (axis parallel to the y axis): the parabola
// through given points, or with a given vertex, focus, directrix or axis, solved exactly.
#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/coefficient_set.h"

namespace orvik {

enum class ProblemKind {
    three_points,     // A, B, C
    vertex_point,     // V and P
    focus_directrix,  // F and the directrix y = k
    vertex_focus,     // V and F
    vertex_directrix, // V and the directrix y = k
    axis_two_points,  // the axis x = h, A and B
    line_parabola,    // a, b, c given, and the line y = mx + q
    slope_tangent,    // a, b, c given, and the slope m of a tangent
};

// The problems whose parabola is given by a, b and c, with a line to study against it.
bool gives_the_parabola(ProblemKind kind);

// One value a problem is given: its name ("Ax", "k") and what it is, for a screen reader.
struct ProblemField {
    std::string name;
    std::string description;
};

struct ProblemDescription {
    ProblemKind kind;
    std::string name; // Italian, as a textbook states it
    std::vector<ProblemField> fields;
};

// The problems, in the order a window lists them.
const std::vector<ProblemDescription>& parabola_problems();
const ProblemDescription& description_of(ProblemKind kind);

// A problem's values, exact, in the order of its fields.
struct ProblemGivens {
    ProblemKind kind = ProblemKind::three_points;
    std::vector<mpq_class> values;

    // The value of the field with this name; the name must be one of the problem's fields.
    const mpq_class& operator[](const std::string& name) const;
};

// The values read exactly from their typed decimals ("0.7", "-2.5e+3"), one a field; nothing when
// a text is not a decimal or their count is not the problem's.
std::optional<ProblemGivens> givens_of_texts(ProblemKind kind, const std::vector<std::string>& texts);

// The parabola found, or why there is none (Italian, for the user).
struct ProblemSolution {
    ProblemGivens givens;
    mpq_class a, b, c;
    std::string refusal; // empty when a, b, c were found
    bool found() const { return refusal.empty(); }
};

ProblemSolution solve_problem(const ProblemGivens& givens);

// The values of a plot window for the parabola found: its exact a, b and c with their nearest doubles,
// and the other values (Xo1 … Yp2) as `others` gives them.
CoefficientSet found_coefficients(const ProblemSolution& solution, CoefficientSet others = {});

// The refusal of a solution whose a came out 0.
inline constexpr const char* straight_line_refusal = "la curva trovata \u00e8 una retta, non una parabola";

} // namespace orvik
