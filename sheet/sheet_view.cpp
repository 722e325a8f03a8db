/*
 * Shows the solution as a scrolling column of rows laid out in points and painted in pixels. A
 * resize leads to set_to_width(), which breaks the rows anew if the width changed, records their
 * tops and sets the scroll ranges. Painting reads those rows and tops together with the scroll
 * bars' values, so scrolling needs a repaint but no new layout. SheetCaret uses the same tops to
 * page and to bring a row into view.
 */
#include "sheet/sheet_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "sheet/sheet_accessible.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_reading.h"
#include "sheet/solution_page.h"

namespace orvik {

namespace {

constexpr double margin_points = 8;
// Below this the view sets no narrower, and scrolls sideways.
constexpr double narrowest_points = 120;

} // namespace

SheetView::SheetView(const std::vector<SolutionStep>& steps_, QWidget* parent)
    : QAbstractScrollArea(parent)
    , steps(steps_)
    , plain_reading(QString::fromStdString(sheet_reading(steps_)))
{
    install_sheet_accessibility();
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() fills the exposed part with white itself.
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

double SheetView::points_to_pixels() const
{
    return logicalDpiX() / points_per_inch;
}

double SheetView::margin() const
{
    return margin_points * points_to_pixels();
}

// As wide as a column of the page, so the rows break where they do on paper.
QSize SheetView::sizeHint() const
{
    // Room for the vertical scroll bar is included, so the column keeps its full width when the
    // bar appears.
    const double scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double width = sheet_column_points() * points_to_pixels() + 2 * margin() + scroll + 2 * frameWidth();
    return QSize(static_cast<int>(std::ceil(width)), 600);
}

void SheetView::set_to_width()
{
    const double scale = points_to_pixels();
    // The width left for text, in points: at 96 dpi a viewport of 400 pixels less two margins of
    // 10.67 gives 284.
    const double width = std::max(narrowest_points, (viewport()->width() - 2 * margin()) / scale);
    // A change of height alone keeps the rows, but the scroll ranges below depend on the height
    // too and are set every time.
    if (std::abs(width - set_width) > 0.01) {
        set_width = width;
        set_rows = sheet_rows(steps, SheetFonts::standard(), width);
        tops.clear();
        double y = 0;
        for (const SheetRow& row : set_rows) {
            // The first row's space above is dropped, so the sheet starts at 0.
            y += tops.empty() ? 0 : row.space_above;
            tops.push_back(y);
            y += row.height();
        }
        // With this entry tops is one longer than the rows, and tops[i + 1] exists for each row i;
        // painting and SheetCaret rely on that.
        tops.push_back(y); // the sheet's foot
    }
    // Measured from the rows rather than taken from the set width, since a line that cannot be
    // broken may run wider and then needs the horizontal bar.
    double widest = 0;
    for (const SheetRow& row : set_rows)
        widest = std::max(widest, row.width());
    const int content_width = static_cast<int>(std::ceil(widest * scale + 2 * margin()));
    const int content_height = static_cast<int>(std::ceil(tops.back() * scale + 2 * margin()));
    horizontalScrollBar()->setRange(0, std::max(0, content_width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, content_height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(static_cast<int>(std::ceil(SheetFonts::standard().text.points() * 1.5 * scale)));
}

void SheetView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    set_to_width();
}

void SheetView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void SheetView::paintEvent(QPaintEvent* event)
{
    // A negative width means that nothing has been laid out yet; without this, a paint that came
    // first would find no rows.
    if (set_width < 0)
        set_to_width();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = points_to_pixels();
    // The shift is in pixels, so it must come before the scaling; after it, rows are drawn at
    // their tops in points.
    painter.translate(margin() - horizontalScrollBar()->value(), margin() - verticalScrollBar()->value());
    painter.scale(scale, scale);
    // Only the rows that reach into the part to be painted.
    const double top = (event->rect().top() + verticalScrollBar()->value() - margin()) / scale;
    // Undoes the painter's shift and scale to bring the exposed edge into the points that tops
    // uses.
    const double bottom = (event->rect().bottom() + verticalScrollBar()->value() - margin()) / scale;
    for (std::size_t i = 0; i < set_rows.size(); ++i)
        if (tops[i + 1] >= top && tops[i] <= bottom)
            paint_row(painter, set_rows[i], QPointF(0, tops[i]));
}

} // namespace orvik
