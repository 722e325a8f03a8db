#pragma once
// The numbers of an exercise, drawn so that a student works it without a calculator: integer
// coefficients or fractions with denominator 2, 3 or 4; vertices, roots, points of intersection and
// of tangency whole or halves, or one simple surd where the exercise's difficulty asks for it.
#include <gmpxx.h>

#include "analysis/class_test.h"
#include "analysis/seeded_random.h"

namespace orvik {

// How many difficulties a kind has (roots rational, irrational or none; a secant, tangent or
// external line …); a test gives every version the same one.
int variant_count(ExerciseKind kind);

// An exercise of the kind and difficulty with nice numbers: its givens and parabola, without its
// statement and answers.
Exercise nice_exercise(ExerciseKind kind, int variant, SeededRandom& random);

// A whole number or a half.
bool is_whole_or_half(const mpq_class& value);
// A whole number or a half, or p + c·√n with p and c such and n a whole number up to 50 without square
// factors: "(1 − √5)/2", "3 + √2".
bool is_simple_surd(const Surd& value);
// A whole number or a fraction with denominator 2, 3 or 4.
bool is_simple_fraction(const mpq_class& value);

} // namespace orvik
