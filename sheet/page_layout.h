#pragma once
#include <QPointF>
#include <cstddef>
#include <vector>

#include "sheet/sheet_rows.h"

namespace orvik {

// Where a row stands: its index among the sheet's rows and its top left, in points from the top
// left of its page's text area.
struct PlacedRow {
    std::size_t row;
    QPointF at;
};

// The text area of a page and its two columns, in points.
struct PageFrame {
    double width = 0;     // of the text area
    double gap = 0;       // between the two columns
    double first_top = 0; // where the sheet begins on the first page, below the figure
    double height = 0;    // of the text area down to the running line

    double column_width() const { return (width - gap) / 2; }
};

struct SheetPage {
    std::vector<PlacedRow> rows;
};

// The rows on pages of two columns: a heading stays in its column with the row after it, a row is
// never divided. Each page but the last has both columns as full as they can be; on the last the
// rows are shared so that its columns end as near each other as they can. Always one page at least.
// A row too tall for a whole column still has one of its own.
std::vector<SheetPage> lay_out_pages(const std::vector<SheetRow>& rows, const PageFrame& frame);

} // namespace orvik
