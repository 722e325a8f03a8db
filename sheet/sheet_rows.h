#pragma once
#include <QPointF>
#include <vector>

#include "solution/solution_steps.h"
#include "sheet/math_box.h"

class QPainter;

namespace orvik {

struct SheetFonts;

// One row of the sheet set to a column's width: the title, a step's heading, or one line of a step,
// on as many lines as it needs. A row is never divided between two columns or two pages.
struct SheetRow {
    std::vector<Box> lines;
    double indent = 0;                          // of the row's lines from the column's left
    double space_above = 0;                     // between it and the row above in the same column
    double leading = 0;                         // between two of its lines
    double least_ascent = 0, least_descent = 0; // of a line of its face, whatever the line holds
    bool keep_with_next = false;                // a heading, which stays with the row after it

    double line_ascent(const Box& line) const;
    double line_descent(const Box& line) const;
    double height() const;
    double width() const; // of its widest line, indent included
};

// The whole sheet's rows: its title, then each step's numbered heading and lines. A worked line's
// parts follow one another as one derivation, what comes out in green; where it is wider than the
// column it goes on, after a relation sign, on a line of its own aligned under its first relation.
std::vector<SheetRow> sheet_rows(const std::vector<SolutionStep>& steps, const SheetFonts& fonts, double width);

// The one line that names the page: "Orvik - soluzione · y = x² − 2x − 3 · pagina 2 di 2".
Box running_line(const std::vector<SolutionStep>& steps, const SheetFonts& fonts, int page, int pages);

// Draws the row with the top left of its first line at `top_left` (points).
void paint_row(QPainter& painter, const SheetRow& row, QPointF top_left);

} // namespace orvik
