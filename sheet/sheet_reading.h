#pragma once
#include <string>
#include <vector>

#include "solution/solution_steps.h"
#include "solution/written_formula.h"

namespace orvik {

// A formula on one line, as a screen reader should say it: exponents as superscript characters or
// after "^" ("b²", "10^-7"), each fraction written out with "/", its numerator and its denominator
// in parentheses unless each is one number, one letter or the root of a number: "(−b)/(2a)",
// "(1 + Δ)/(4a)", "√2/2", "1/3"; and the whole fraction in parentheses where a factor follows it at
// once: "((1 + √5)/2)x".
std::string linear_text(const Formula& formula);

// The worked solution as lines of plain text, in the order the sheet shows them: its title, each
// step's numbered heading, then each of its lines, a worked line's parts side by side
// ("x = (−b)/(2a) = (−(-2))/(2·1) = 1").
std::string sheet_reading(const std::vector<SolutionStep>& steps);

} // namespace orvik
