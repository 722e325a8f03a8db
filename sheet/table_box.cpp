/*
 * Sets a table of formulas as one box of placed cells and stroked rules. A first pass boxes the
 * cells and measures column widths and row baselines; only then are the boxes placed, because a
 * later row can still widen a column. Vertical positions grow downwards from the baseline, so what
 * stands above it is negative.
 */
#include "sheet/table_box.h"

#include <algorithm>

#include "sheet/formula_box.h"
#include "sheet/sheet_fonts.h"

namespace orvik {

namespace {

// In ems of the table's face.
constexpr double table_cell_side = 0.6; // between a cell and its column's rules
constexpr double table_row_gap = 0.35;  // between two rows

struct TableGrid {
    std::vector<std::vector<Box>> cells;
    std::vector<double> widths;    // of each column, its sides included
    std::vector<double> baselines; // of each row, from the table's top
    double height = 0;
};

// Stacks the rows from 0 downwards; the caller shifts them by the table's top.
TableGrid table_grid_of(const MathPiece& table, const SheetFonts& fonts, bool script, double size)
{
    TableGrid grid;
    double top = 0;
    for (const auto& row : table.cells) {
        std::vector<Box> boxes;
        double ascent = 0, descent = 0;
        for (std::size_t c = 0; c < row.size(); ++c) {
            boxes.push_back(formula_box(row[c], fonts, script));
            ascent = std::max(ascent, boxes.back().ascent);
            descent = std::max(descent, boxes.back().descent);
            // Rows may differ in length: the first to reach a column opens it at width 0.
            if (grid.widths.size() <= c)
                grid.widths.push_back(0);
            // At size 10 a cell 20 wide asks for 20 + 2·0.6·10 = 32.
            grid.widths[c] = std::max(grid.widths[c], boxes.back().width + 2 * table_cell_side * size);
        }
        const double gap = table_row_gap * size;
        // Half the gap goes above the row and half below: at size 10, with ascent 8 and descent 2,
        // the first baseline is at 1.75 + 8 = 9.75 and the next row starts at 13.5.
        grid.baselines.push_back(top + gap / 2 + ascent);
        top += gap + ascent + descent;
        grid.cells.push_back(std::move(boxes));
    }
    grid.height = top;
    return grid;
}

} // namespace

Box table_box(const MathPiece& table, const SheetFonts& fonts, bool script)
{
    const double size = (script ? fonts.script : fonts.text).points();
    const TableGrid grid = table_grid_of(table, fonts, script, size);
    // The table's middle goes to the axis, as a system's does.
    const double top = -fonts.axis * size / fonts.text.points() - grid.height / 2;
    Box box;
    double width = 0;
    for (const double w : grid.widths)
        width += w;
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
        double left = 0;
        for (std::size_t c = 0; c < grid.cells[r].size(); ++c) {
            const Box& cell = grid.cells[r][c];
            box.place(cell, QPointF(left + (grid.widths[c] - cell.width) / 2, top + grid.baselines[r]));
            left += grid.widths[c];
        }
    }
    box.width = width;
    // The half gaps above the first row and below the last count as part of the box.
    box.ascent = std::max(box.ascent, -top);
    box.descent = std::max(box.descent, top + grid.height);
    // The heading's rule and the rules between the columns.
    if (grid.cells.size() > 1) {
        const double under_heading = top + grid.baselines[1] - grid.cells[1].front().ascent - table_row_gap * size / 2;
        QPainterPath rule(QPointF(0, under_heading));
        rule.lineTo(width, under_heading);
        box.items.push_back(stroke(rule, fonts.rule));
    }
    double left = 0;
    // One rule fewer than columns, none at the outer edges; c + 1 avoids wrapping below zero when
    // there are no columns.
    for (std::size_t c = 0; c + 1 < grid.widths.size(); ++c) {
        left += grid.widths[c];
        QPainterPath rule(QPointF(left, top));
        rule.lineTo(left, top + grid.height);
        box.items.push_back(stroke(rule, fonts.rule));
    }
    return box;
}

} // namespace orvik
