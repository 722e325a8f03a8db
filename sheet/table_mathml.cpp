/*
 * Writes a table as a MathML string, row by row, with the formulas left to the writer passed in.
 */
#include "sheet/table_mathml.h"

namespace orvik {

std::string table_mathml(const std::vector<std::vector<Formula>>& cells, std::string (*cell)(const Formula&))
{
    std::string rows;
    for (const auto& row : cells) {
        std::string tds;
        for (const Formula& c : row)
            tds += "<mtd>" + cell(c) + "</mtd>";
        rows += "<mtr>" + tds + "</mtr>";
    }
    // MathML repeats the last value for the remaining rows, so only the heading is ruled off.
    const std::string lines = cells.size() > 1 ? "solid" + std::string(cells.size() > 2 ? " none" : "") : "none";
    return R"(<mtable columnlines="solid" rowlines=")" + lines + R"(" columnalign="center">)" + rows + "</mtable>";
}

} // namespace orvik
