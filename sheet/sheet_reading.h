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

// A formula as an Italian voice says it: each fraction as its numerator, "fratto", its denominator,
// a part of more than one number or letter closed by a pause (a comma), "x = {−b ± √Δ|2a}" says
// "x uguale meno b più o meno radice di delta, fratto 2 a"; a root as "radice di", exponents as "al
// quadrato", "al cubo", "alla n"; a letter's subscript as "x zero", "x di P"; a product of letters
// letter by letter ("a c"); numbers and signs as speech_text says them.
std::string spoken_formula(const Formula& formula);

// One row of the sheet as a screen reader reads it: what is said, and its level as a heading (1 the
// title, 2 a step's heading) or 0 for a line of a step.
struct SpokenRow {
    std::string text;
    int heading_level = 0;
};

// The sheet's rows in the order and number the sheet sets them (`sheet_rows`), each in speech form.
std::vector<SpokenRow> spoken_rows(const std::vector<SolutionStep>& steps);

} // namespace orvik
