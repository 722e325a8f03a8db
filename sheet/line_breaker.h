#pragma once
#include <vector>

#include "solution/written_formula.h"
#include "sheet/math_box.h"

namespace orvik {

struct SheetFonts;
class TypeFace;

// A unit a line may hold: a word, a whole formula, or one link of a derivation ("= 2·1"), never
// divided; and the space before it, where the line may end if `may_break` says so.
struct Unit {
    Box box;
    double space = 0;
    bool may_break = false;
    // A break only for a formula that no line could hold whole: before a "+" or "−" outside
    // parentheses.
    bool last_resort = false;
    // The same unit in parts, for a line too narrow to hold it whole (a point divided
    // after its ";"); empty when it has no such parts.
    std::vector<Box> parts{};
};

// The units of words with formulas inside ("con $a$ = 0 la parabola …"): a line may end at a space
// between two words, or between a word and a formula, never at a space beside an operator or a
// relation ("a = 0", "x − 1"), and within parentheses only between two words ("(la retta …)"),
// never within a formula's ("F(-1 ; 2.25)").
// Upright text is set in `face`, or else in the body's.
std::vector<Unit> word_units(const Formula& words, const SheetFonts& fonts, const TypeFace* face = nullptr);

// The units of a derivation, its parts one after the other ("x = −b/2a", "= 2/2", "= 1"): a
// line may end only before a relation sign (=, ≈, ⇒) that stands outside parentheses, and not
// within the equation a "⇒" begins ("⇒ m² − 4 = 0"). One link wider than any line may also end,
// as the last resort, before that equation's own relation sign, or before a "+" or "−" that stands
// outside parentheses; a point that no line holds whole is divided after its ";".
// `colours` gives each part's colour.
std::vector<Unit> derivation_units(const std::vector<const Formula*>& parts, const std::vector<QColor>& colours,
                                   const SheetFonts& fonts);

// The units set on lines no wider than `width` where they can be: each line as full as it can be,
// broken only where a unit may break, at a last resort only within a link too wide for a line; the
// lines after the first begin `indent` points in. A unit too wide for any line stands alone on its
// own and reaches past the width.
std::vector<Box> break_lines(const std::vector<Unit>& units, double width, double indent);

} // namespace orvik
