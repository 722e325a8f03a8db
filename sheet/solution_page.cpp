#include "sheet/solution_page.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "media/figure_media.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"

namespace orvik {

namespace {

// The page: A4 with 12 mm margins; the figure takes the upper part of the first page, the solution
// the rest, in two columns, on as many pages as it needs; a running line at the foot of each.
constexpr double margin_mm = 12;
constexpr double figure_share = 0.42;
constexpr double gap_points = 12;       // between the figure and the solution, and between the columns
constexpr double foot_points = 20;      // the running line and the room above it
constexpr int dots_per_inch = 1200;
constexpr double millimetres_per_inch = 25.4;

void set_up_page(QPdfWriter& writer)
{
    writer.setResolution(dots_per_inch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin_mm, margin_mm, margin_mm, margin_mm), QPageLayout::Millimeter));
    writer.setTitle("Orvik - soluzione");
    writer.setCreator("Orvik");
}

// The sheet set for a page of `area` points.
struct SetSheet {
    PageFrame frame;
    std::vector<SheetRow> rows;
    std::vector<SheetPage> pages;
};

SetSheet set_sheet(const std::vector<SolutionStep>& steps, QSizeF area)
{
    SetSheet sheet;
    sheet.frame.width = area.width();
    sheet.frame.gap = gap_points;
    sheet.frame.first_top = area.height() * figure_share + gap_points;
    sheet.frame.height = area.height() - foot_points;
    sheet.rows = sheet_rows(steps, SheetFonts::standard(), sheet.frame.column_width());
    sheet.pages = lay_out_pages(sheet.rows, sheet.frame);
    return sheet;
}

// One page's rows and running line; the painter's units are points from the text area's top left.
void paint_sheet_page(QPainter& painter, const SetSheet& sheet, const std::vector<SolutionStep>& steps, int page,
                      double area_height)
{
    const double column = sheet.frame.column_width();
    for (const PlacedRow& placed : sheet.pages[static_cast<std::size_t>(page)].rows) {
        const SheetRow& row = sheet.rows[placed.row];
        if (row.width() <= column + 0.5) {
            paint_row(painter, row, placed.at);
            continue;
        }
        // A row no line could hold (a number of thousands of digits) is cut a quarter of the gap past
        // its column, so that it never runs over the other column or off the page.
        painter.save();
        painter.setClipRect(QRectF(placed.at.x() - sheet.frame.gap / 4, placed.at.y() - sheet.frame.gap / 4,
                                   column + sheet.frame.gap / 2, row.height() + sheet.frame.gap / 2),
                            Qt::IntersectClip);
        paint_row(painter, row, placed.at);
        painter.restore();
    }
    const Box running = running_line(steps, SheetFonts::standard(), page + 1, static_cast<int>(sheet.pages.size()));
    if (running.width <= sheet.frame.width) {
        paint_box(painter, running, QPointF((sheet.frame.width - running.width) / 2, area_height - running.descent));
        return;
    }
    // An equation of thousands of digits: the line from the left, cut at the text area's right edge.
    painter.save();
    painter.setClipRect(QRectF(0, area_height - running.height(), sheet.frame.width, running.height()),
                        Qt::IntersectClip);
    paint_box(painter, running, QPointF(0, area_height - running.descent));
    painter.restore();
}

} // namespace

bool draw_solution_pages(QPagedPaintDevice& device, Figure& figure, const std::vector<SolutionStep>& steps)
{
    const double to_points = points_per_inch / device.logicalDpiY();
    const QSizeF area(device.width() * to_points, device.height() * to_points);
    const SetSheet sheet = set_sheet(steps, area);
    VectorPainter painter(device);
    if (!painter.active())
        return false;
    painter.draw_figure(figure, QRectF(0, 0, device.width(), device.height() * figure_share));
    for (int page = 0; page < static_cast<int>(sheet.pages.size()); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        QPainter& p = painter.painter();
        p.save();
        p.scale(1 / to_points, 1 / to_points);
        paint_sheet_page(p, sheet, steps, page, area.height());
        p.restore();
    }
    return painter.end();
}

Outcome<QByteArray> solution_pdf(Figure& figure, const std::vector<SolutionStep>& steps)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        set_up_page(writer);
        drawn = draw_solution_pages(writer, figure, steps);
    }
    if (!drawn || bytes.isEmpty())
        return Failure{"the PDF page could not be drawn"};
    return bytes;
}

double sheet_column_points()
{
    const double a4_width = QPageSize(QPageSize::A4).size(QPageSize::Point).width();
    const double text_width = a4_width - 2 * margin_mm / millimetres_per_inch * points_per_inch;
    return PageFrame{text_width, gap_points, 0, 0}.column_width();
}

} // namespace orvik
