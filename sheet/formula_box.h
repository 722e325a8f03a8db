#pragma once
#include "solution/written_formula.h"
#include "sheet/math_box.h"

namespace orvik {

struct SheetFonts;

// A formula set as a mathematics book sets it: variables in italics, exponents raised and
// subscripts lowered in the smaller face, fractions stacked on a rule at the height of the minus
// sign, roots with their bar over the radicand, a system's rows behind a brace. `script` sets the
// whole formula in the smaller face, as within an exponent.
Box formula_box(const Formula& formula, const SheetFonts& fonts, bool script = false);

// One piece alone, in the same way.
Box piece_box(const MathPiece& piece, const SheetFonts& fonts, bool script = false);

} // namespace orvik
