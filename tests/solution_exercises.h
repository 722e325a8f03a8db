/*
 * Builds a fixed table of named inputs, each a label paired with one set of parabola values, as
 * plain data with no checks of its own. The sign of a, the discriminant and the place of the given
 * points relative to the curve follow from the numbers in an entry, so changing one number can
 * move the entry into another case while its label stays the same. The table is put together
 * afresh on each call and handed over by value, so callers share no state and may alter their
 * copy.
 */
#pragma once
// Exercises of every kind a class meets, for the tests that typeset the worked solution: a > 0 and
// a < 0; Δ < 0, Δ = 0, Δ > 0; integers and decimals; irrational slopes; given points outside, on
// and inside the parabola; huge and tiny values; a point given by one coordinate only.
#include <string>
#include <vector>

#include "support/values.h"

namespace orvik::testing {

// An aggregate on purpose: the table fills it by position, label first and values second, so
// swapping or inserting members means changing the entries too.
struct Exercise {
    // Tells the entries apart for a reader; nothing here enforces that it is unique or agrees with
    // the numbers.
    std::string name;
    // Members an entry doesn't name keep the defaults of Values. The entries with one coordinate
    // of P rely on this: they leave the other out instead of writing 0.
    testing_values::Values values;
};

// Defined in a header, so it must be inline for several test sources to include it without
// clashing at link time.
inline std::vector<Exercise> solution_exercises()
{
    using testing_values::Values;
    // Designated initializers must follow the declaration order of Values. Recompute the case
    // before editing an entry: "one double root" needs b² − 4ac = 16 − 16 = 0, and "golden ratio"
    // gives 1 + 4 = 5, not a perfect square. In "point on the parabola" 9 − 6 − 3 = 0 equals Yp1,
    // while in "point inside" the curve is at 1 − 2 − 3 = −4 below Yp1 = 0 with a > 0. "huge b"
    // also puts its point on the curve, as 1 + 9876543.21 = 9876544.21.
    return {
        {"worked example", testing_values::worked_example()},
        {"x squared", Values{.a = 1}},
        {"opening downwards", Values{.a = -1}},
        {"a < 0, two roots", Values{.a = -1, .b = 2, .c = 3, .Xo1 = 1, .Xp1 = 0, .Yp1 = 5}},
        {"a < 0, no roots", Values{.a = -2, .b = 1, .c = -4, .Xo1 = -1, .Xp1 = 2, .Yp1 = 0}},
        {"no roots", Values{.a = 1, .b = 0, .c = 4, .Xo1 = 1, .Xp1 = 0, .Yp1 = 0}},
        {"one double root", Values{.a = 1, .b = -4, .c = 4, .Xo1 = 2, .Xp1 = 0, .Yp1 = -1}},
        {"double root, a < 0", Values{.a = -3, .b = 6, .c = -3, .Xo1 = 0, .Xp1 = 1, .Yp1 = 1}},
        {"irrational roots", Values{.a = 1, .b = -2, .c = -1, .Xo1 = 1, .Xp1 = 3, .Yp1 = -4}},
        {"irrational slopes", Values{.a = 1, .b = 0, .c = 0, .Xp1 = 0, .Yp1 = -2, .Xp2 = 1, .Yp2 = -1}},
        {"golden ratio", Values{.a = 1, .b = -1, .c = -1, .Xo1 = 0.5, .Xp1 = 0, .Yp1 = -3}},
        {"decimals", Values{.a = 0.5, .b = -1.25, .c = 0.75, .Xo1 = 1.5, .Xo2 = -0.25, .Xp1 = 0.3, .Yp1 = -1.7}},
        {"decimals, a < 0", Values{.a = -0.25, .b = 1.5, .c = -2.125, .Xo1 = 2.5, .Xp1 = 1.2, .Yp1 = 3.3}},
        {"rounding ties", Values{.a = 0.125, .b = -6.125, .c = 2.675, .Xo1 = 0.125, .Xp1 = -6.125, .Yp1 = 0.125}},
        {"point inside", Values{.a = 1, .b = -2, .c = -3, .Xp1 = 1, .Yp1 = 0}},
        {"point on the parabola", Values{.a = 1, .b = -2, .c = -3, .Xp1 = 3, .Yp1 = 0}},
        {"point on, a < 0", Values{.a = -1, .b = 0, .c = 4, .Xp1 = 1, .Yp1 = 3}},
        {"point at the vertex", Values{.a = 2, .b = -4, .c = 1, .Xp1 = 1, .Yp1 = -1}},
        {"point on the axis, outside", Values{.a = 1, .b = -2, .c = -3, .Xp1 = 1, .Yp1 = -10}},
        {"two points outside", Values{.a = 2, .b = 3, .c = -5, .Xp1 = -3, .Yp1 = -8, .Xp2 = 4, .Yp2 = 10}},
        {"inside and outside", Values{.a = -1, .b = 4, .c = 0, .Xp1 = 2, .Yp1 = 1, .Xp2 = 0, .Yp2 = 6}},
        {"only an abscissa of P", Values{.a = 1, .b = -2, .c = -3, .Xp1 = 2}},
        {"only an ordinate of P", Values{.a = 1, .b = -2, .c = -3, .Yp1 = 2}},
        {"only one abscissa of tangency", Values{.a = 1, .b = 1, .c = 1, .Xo1 = -0.5}},
        {"only the second abscissa", Values{.a = 1, .b = 1, .c = 1, .Xo2 = 2}},
        {"no c", Values{.a = 3, .b = -7, .Xo1 = 1, .Xo2 = 2, .Xp1 = 1, .Yp1 = -6}},
        {"no b", Values{.a = -4, .c = 9, .Xo1 = 1.5, .Xp1 = 0, .Yp1 = 10}},
        {"huge coefficients", Values{.a = 1234567,
                                     .b = 0.00001,
                                     .c = -1000000,
                                     .Xo1 = -123.456,
                                     .Xo2 = 0.001,
                                     .Xp1 = 1000,
                                     .Yp1 = -5e6,
                                     .Xp2 = 0,
                                     .Yp2 = 1}},
        {"huge b", Values{.a = 1, .b = 9876543.21, .c = 0, .Xp1 = 1, .Yp1 = 9876544.21}},
        {"huge c", Values{.a = -0.75, .b = -5.619, .c = 1.23e6, .Xo1 = -98765.4321, .Xp1 = -0.75, .Yp1 = 2e6}},
        {"tiny a", Values{.a = 0.0001, .b = 0.002, .c = -0.003, .Xo1 = 0.5, .Xp1 = 0, .Yp1 = -1}},
        {"tiny everything",
         Values{.a = 0.00002, .b = -0.00003, .c = 0.000001, .Xo1 = 0.0001, .Xp1 = 0.001, .Yp1 = -0.002}},
        {"tiny discriminant", Values{.a = 1, .b = -0.004, .c = 0, .Xo1 = 0.002}},
        {"steep", Values{.a = 50, .b = -10, .c = 0.5, .Xo1 = 0.1, .Xp1 = 0, .Yp1 = -2}},
        {"flat", Values{.a = 0.02,
                        .b = 1.5,
                        .c = -3.25,
                        .Xo1 = 12.5,
                        .Xo2 = -7.75,
                        .Xp1 = 3.3,
                        .Yp1 = 40.1,
                        .Xp2 = -2.2,
                        .Yp2 = -5.6}},
        {"flat, a < 0", Values{.a = -0.02,
                               .b = 1.5,
                               .c = -3.25,
                               .Xo1 = 12.5,
                               .Xo2 = -7.75,
                               .Xp1 = 3.3,
                               .Yp1 = 40.1,
                               .Xp2 = -2.2,
                               .Yp2 = -5.6}},
        {"far vertex", Values{.a = 1, .b = -40, .c = 300, .Xo1 = 10, .Xp1 = 20, .Yp1 = -200}},
        {"far points", Values{.a = 1, .b = 0, .c = -1, .Xp1 = -50, .Yp1 = -100, .Xp2 = 80, .Yp2 = 7}},
        {"every value",
         Values{.a = 2, .b = -3, .c = 1, .Xo1 = -1, .Xo2 = 2.5, .Xp1 = 1, .Yp1 = -3, .Xp2 = -2, .Yp2 = 0}},
        {"thirds", Values{.a = 3, .b = 1, .c = -1, .Xo1 = 0.3, .Xo2 = -0.6, .Xp1 = 0.2, .Yp1 = -2.1}},
        {"sevenths", Values{.a = 7, .b = -3, .c = 0.1, .Xo1 = 0.7, .Xp1 = -0.1, .Yp1 = -0.4, .Xp2 = 0.9, .Yp2 = 0.2}},
        {"negative everything",
         Values{.a = -5, .b = -8, .c = -2, .Xo1 = -3, .Xo2 = -0.2, .Xp1 = -1, .Yp1 = 4, .Xp2 = -4, .Yp2 = -100}},
    };
}

} // namespace orvik::testing
