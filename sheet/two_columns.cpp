#include "sheet/two_columns.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace orvik {

namespace {

constexpr int columns = 2;
// Below a fifth of its size no text is readable any more; the content never needs it, and the
// limit keeps the search finite whatever the document holds.
constexpr double smallest_scale = 0.2;
constexpr double scale_step = 0.95;

// Whether the document, laid out in pages of `page`, fills no more than the columns: as many pages,
// and nothing wider than a page (a formula that cannot wrap makes the document wider).
bool fits(const QTextDocument& document, const QSizeF& page)
{
    return document.pageCount() <= columns && document.size().width() <= page.width() + 0.5;
}

// The largest scale, in steps, at which the document's pages fit the columns. Each page of the
// document's own pagination becomes one column.
double fitting_scale(QTextDocument& document, const QSizeF& column)
{
    double scale = 1;
    for (;;) {
        document.setPageSize(column / scale);
        if (fits(document, column / scale) || scale * scale_step < smallest_scale)
            return scale;
        scale *= scale_step;
    }
}

} // namespace

void draw_in_two_columns(QPainter& painter, QTextDocument& document, const QRectF& area, double gap)
{
    const QSizeF column((area.width() - gap) / columns, area.height());
    if (column.width() <= 0 || column.height() <= 0)
        return;
    const double scale = fitting_scale(document, column);
    const QSizeF page = document.pageSize();
    const int pages = std::min(columns, document.pageCount());
    for (int n = 0; n < pages; ++n) {
        painter.save();
        painter.translate(area.left() + n * (column.width() + gap), area.top());
        painter.scale(scale, scale);
        const QRectF shown(QPointF(0, n * page.height()), page);
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
}

} // namespace orvik
