/*
 * Builds one table of inputs, each a label with the texts a user would type, and hands it out by
 * reference for tests to loop over. The values stay as text, so the spelling is part of a case:
 * "-0" and "-0.0", or "1e1" and "-3e0", are different input from the plain numbers. Code that
 * needs numbers has to convert the texts first, as typed() in values.h does.
 */
#pragma once
// A class's worth of exercises, one of every kind a teacher sets or a student types: upward and
// downward parabolas; a discriminant below, at and above zero; whole numbers and decimals; slopes
// with a root in them; given points inside, on and outside; huge and tiny values; a point with one
// coordinate only. For tests that check every sheet, whatever the medium.
#include <vector>

#include "analysis/coefficient_set.h"

namespace orvik::testing_values {

// Filled by position in the table below, so a member added or moved here changes what every row
// means.
struct Exercise {
    const char* name;
    // In a row the texts stand in the order a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2. They are all
    // texts, so two swapped values still compile and only make another exercise.
    TypedTexts typed;
};

// The table is built on the first call and lives until the program ends, so references and the
// name pointers taken from it stay valid.
inline const std::vector<Exercise>& exercises()
{
    // The numbers of a row are chosen to produce its case, so changing one can lose it. In
    // worked_example b² - 4ac is 4 + 12 = 16, which gives the roots 3 and -1 that are typed again
    // as Xo1 and Xo2. In nearly_tangent_point the tangents from (1, 0.999999) to y = x² touch at 1
    // ± 0.001, almost the same place. In ties_at_the_third_decimal the ordinate at -0.75 is 1.125
    // - 2.25 - 5 = -6.125, halfway between two hundredths.
    static const std::vector<Exercise> all{
        {"worked_example", {"1", "-2", "-3", "3", "-1", "1", "-5", "0", "-4"}},
        {"x_squared", {"1", "0", "0", "", "", "", "", "", ""}},
        {"minus_x_squared", {"-1", "0", "0", "1", "", "0", "1", "", ""}},
        {"downward_two_roots", {"-1", "2", "3", "0", "2", "1", "5", "-1", "-1"}},
        {"downward_no_roots", {"-2", "1", "-3", "1", "", "0", "0", "", ""}},
        {"downward_tangent_to_the_axis", {"-1", "4", "-4", "2", "", "2", "1", "", ""}},
        {"no_real_roots", {"1", "0", "1", "1", "-1", "0", "-1", "", ""}},
        {"double_root", {"1", "-4", "4", "2", "", "2", "-1", "", ""}},
        {"irrational_roots", {"3", "1", "-1", "", "", "1", "-2", "", ""}},
        {"irrational_slopes", {"1", "0", "0", "", "", "1", "-2", "2", "1"}},
        {"roots_over_a_denominator", {"2", "-3", "-1", "0.5", "", "0.25", "-3", "", ""}},
        {"decimal_coefficients", {"0.5", "-1.25", "0.75", "1.5", "-2.5", "0.7", "-1.3", "", ""}},
        {"three_decimal_places", {"0.125", "-0.375", "2.675", "0.001", "", "-0.125", "-6.125", "", ""}},
        {"ties_at_the_third_decimal", {"2", "3", "-5", "-0.75", "", "", "", "", ""}},
        {"point_on_the_parabola", {"1", "0", "0", "", "", "0.7", "0.49", "1.1", "1.21"}},
        {"point_on_a_downward_parabola", {"-1", "0", "0", "", "", "", "", "1", "-1"}},
        {"point_inside", {"1", "0", "0", "", "", "0", "1", "", ""}},
        {"point_inside_downward", {"-1", "2", "3", "", "", "1", "0", "", ""}},
        {"point_at_the_vertex", {"1", "-2", "-3", "", "", "1", "-4", "", ""}},
        {"point_at_the_focus", {"1", "0", "0", "", "", "0", "0.25", "", ""}},
        {"point_on_the_axis_below", {"1", "-2", "1", "", "", "1", "-3", "", ""}},
        {"slopes_of_one", {"1", "0", "0", "", "", "0", "-0.25", "", ""}},
        {"slope_zero", {"1", "0", "0", "", "", "1", "0", "", ""}},
        {"tangent_at_the_vertex", {"2", "-4", "1", "1", "", "", "", "", ""}},
        {"tangent_at_zero", {"1", "3", "-2", "0", "-0", "", "", "", ""}},
        {"only_the_abscissa_of_the_point", {"1", "0", "0", "", "", "2", "", "", "3"}},
        {"only_the_ordinate_of_the_point", {"1", "1", "1", "", "", "", "4", "-2", ""}},
        {"large_whole_values", {"123456.789", "123456789", "-99.11", "7", "", "", "", "", ""}},
        {"large_point_on_the_parabola", {"1", "9876543.21", "0", "", "", "1", "9876544.21", "", ""}},
        {"huge_values", {"1234567", "0.00001", "-1000000", "-123.456", "0.001", "1000", "-5e6", "0", "1"}},
        {"tiny_values", {"0.000001", "0.000002", "0.000003", "0.0001", "", "0.001", "-0.001", "", ""}},
        {"tiny_discriminant", {"1", "0.004", "0", "", "", "", "", "", ""}},
        {"nearly_tangent_point", {"1", "0", "0", "", "", "1", "0.999999", "", ""}},
        {"many_digits", {"0.123456789012", "0.987654321098", "1", "0.5", "", "1", "-1", "", ""}},
        {"power_of_ten_ordinate", {"1", "0", "0", "", "", "0.3", "-1e20", "", ""}},
        {"tangents_too_steep_to_draw", {"1e100", "0", "0", "", "", "1e250", "0", "", ""}},
        {"exponent_notation", {"2.5e-1", "1e1", "-3e0", "1e-05", "", "", "", "", ""}},
        {"negative_zeros", {"-1", "-0", "-0.0", "-0", "", "-0", "-0", "", ""}},
        {"steep_downward", {"-20", "15", "-3", "0.3", "-0.4", "-1", "2", "2", "-100"}},
        {"wide_upward", {"0.02", "-1.5", "3.25", "12.5", "-7.75", "3.3", "40.1", "-2.2", "-5.6"}},
        {"downward_with_decimal_points", {"-0.75", "-5.619", "1.23e6", "-98765.4321", "", "-0.75", "2e6", "", ""}},
        {"both_points_outside_far", {"1", "1", "1", "-10", "10", "-50", "-100", "60", "-200"}},
        {"point_below_a_downward_vertex", {"-0.5", "0", "2", "", "", "0", "3", "4", "0"}},
    };
    return all;
}

} // namespace orvik::testing_values
