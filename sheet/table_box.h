#pragma once
#include "solution/written_formula.h"
#include "sheet/math_box.h"

namespace orvik {

struct SheetFonts;

// A table set as a book sets a table of values: its cells in columns, each centred in its column,
// a rule under the heading row and between the columns, the whole centred on the height of the
// minus sign like a system.
Box table_box(const MathPiece& table, const SheetFonts& fonts, bool script);

} // namespace orvik
