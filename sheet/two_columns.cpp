#include "sheet/two_columns.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <vector>

#include "sheet/text_reach.h"

namespace orvik {

namespace {

// Below a fifth of its size no text is readable any more; the content never needs it, and the
// limit keeps the search finite whatever the document holds.
constexpr double smallest_scale = 0.2;
constexpr double scale_step = 0.95;

// How far down the text of a part of the document reaches, from its top line to its bottom line.
struct Band {
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();

    void add(const QRectF& rect)
    {
        top = std::min(top, rect.top());
        bottom = std::max(bottom, rect.bottom());
    }
    bool empty() const { return top > bottom; }
};

// The text of one row of a table, fractions within its cells included.
Band row_band(const QTextDocument& document, const QTextTable& table, int row)
{
    Band band;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        for (QTextBlock block = document.findBlock(cell.firstPosition());
             block.isValid() && block.position() <= cell.lastPosition(); block = block.next())
            if (block.layout() && block.layout()->lineCount() > 0)
                band.add(document.documentLayout()->blockBoundingRect(block));
    }
    return band;
}

// Halfway between two parts of the text: a cut there draws neither in the other's column, not even
// clipped away, where it would still be in the PDF's text.
double between(const Band& above, const Band& below)
{
    return (above.bottom + below.top) / 2;
}

// The heights at which the document may pass to the second column: between two rows of a table, or
// between a table and a paragraph after it. So a row, one worked line, is never cut in two, and what
// comes before a table (a step's heading) stays with the table's first row.
std::vector<double> column_cuts(const QTextDocument& document)
{
    std::vector<double> cuts;
    Band last_row;              // of the latest table
    bool table_before = false;  // a table, and no paragraph after it yet
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame())) {
            bool first_row = true;
            for (int row = 0; row < table->rows(); ++row) {
                const Band band = row_band(document, *table, row);
                if (band.empty())
                    continue;
                if (!first_row)
                    cuts.push_back(between(last_row, band));
                last_row = band;
                first_row = false;
            }
            table_before = !first_row;
        } else if (const QTextBlock block = it.currentBlock(); table_before && block.length() > 1) {
            Band paragraph;
            paragraph.add(document.documentLayout()->blockBoundingRect(block));
            cuts.push_back(between(last_row, paragraph));
            table_before = false;
        }
    }
    return cuts;
}

// Where the document passes to its second column, in the document's own height, and whether both
// columns then fit.
struct ColumnBreak {
    double at = 0;
    bool fits = false;
};

// The document passes to the second column at the lowest cut within the first column's `height`, so
// the first column holds as much as it can; the second column has the document's margin above its
// text, as the first.
ColumnBreak column_break(const QTextDocument& document, double height)
{
    const double end = document.size().height();
    if (end <= height)
        return {end, true};
    const std::vector<double> cuts = column_cuts(document);
    const auto beyond = std::upper_bound(cuts.begin(), cuts.end(), height);
    if (beyond == cuts.begin())
        return {cuts.empty() ? end : cuts.front(), false};
    const double at = *(beyond - 1);
    return {at, end - at + document.documentMargin() <= height};
}

struct ColumnLayout {
    double scale;
    ColumnBreak split;
};

bool is_smallest(double scale)
{
    return scale * scale_step < smallest_scale;
}

// The next scale worth a layout after one whose text reached `reach` past a column `width` wide.
// What cannot wrap stays as wide when the column is wider, so every step whose column is still
// narrower than that reach is passed over: a number of thousands of digits would otherwise cost
// thirty layouts of the whole sheet.
double next_scale(double scale, double width, double reach)
{
    scale *= scale_step;
    while (!is_smallest(scale) && width / scale + 0.5 < reach)
        scale *= scale_step;
    return scale;
}

// Lays the document out at the largest scale, in steps, at which it fits the two columns: nothing
// wider than a column (a formula that cannot wrap reaches further), and the second column no longer
// than the first.
ColumnLayout fit(QTextDocument& document, const QSizeF& column)
{
    double scale = 1;
    for (;;) {
        document.setTextWidth(column.width() / scale);
        const ColumnBreak split = column_break(document, column.height() / scale);
        const double reach = text_reach(document);
        const bool narrow_enough = reach <= column.width() / scale + 0.5;
        if ((split.fits && narrow_enough) || is_smallest(scale))
            return {scale, split};
        scale = next_scale(scale, column.width(), reach);
    }
}

// Draws `part` of the document (in its own units) with its top left at `place` (painter units).
void draw_part(QPainter& painter, QTextDocument& document, const QRectF& part, const QPointF& place, double scale)
{
    painter.save();
    painter.translate(place);
    painter.scale(scale, scale);
    painter.translate(-part.topLeft());
    document.drawContents(&painter, part);
    painter.restore();
}

} // namespace

void draw_in_two_columns(QPainter& painter, QTextDocument& document, const QRectF& area, double gap)
{
    const QSizeF column((area.width() - gap) / 2, area.height());
    if (column.width() <= 0 || column.height() <= 0)
        return;
    const auto [scale, split] = fit(document, column);
    // In the document's units; a document that would not fit even at the smallest scale is cut at
    // the columns' foot.
    const double width = document.textWidth(), height = column.height() / scale;
    const double end = document.size().height(), margin = document.documentMargin();
    draw_part(painter, document, QRectF(0, 0, width, std::min(split.at, height)), area.topLeft(), scale);
    if (split.at >= end)
        return;
    // The second column's text begins as far below its top as the first's, by the document's margin.
    const QPointF second = area.topLeft() + QPointF(column.width() + gap, margin * scale);
    draw_part(painter, document, QRectF(0, split.at, width, std::min(end - split.at, height - margin)), second, scale);
}

} // namespace orvik
