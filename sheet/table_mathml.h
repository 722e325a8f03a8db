#pragma once
#include <string>
#include <vector>

#include "solution/written_formula.h"

namespace orvik {

// A table as a MathML <mtable>, its heading row ruled off and its columns apart; each cell's
// formula by `cell`, the writer of the formula rows around it.
std::string table_mathml(const std::vector<std::vector<Formula>>& cells, std::string (*cell)(const Formula&));

} // namespace orvik
