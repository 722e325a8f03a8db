#include "app/worksheet_solution.h"

#include "solution/exercise_solution.h"
#include "app/page_flow.h"
#include "figure/figure.h"
#include "media/figure_media.h"
#include "plot/paper_figure.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"

#include <QPainter>
#include <algorithm>

namespace orvik {

namespace {

constexpr double figure_height = 210; // points, of the figure on paper above each solution
constexpr double gap_points = 12;     // between the columns, and under the figure

void draw_figure(PageFlow& flow, VectorPainter& painter, const Exercise& e, const ParabolaAnalysis& analysis)
{
    // What a problem gave shows: the points, the focus, the directrix; the line, where it meets the
    // parabola and a secant's segment.
    const std::unique_ptr<Figure> figure = paper_figure(analysis, e.problem ? &*e.problem : nullptr);
    flow.make_room(figure_height);
    painter.draw_figure(*figure, flow.on_device(flow.take(figure_height)));
    flow.space(gap_points);
}

// The lowest a page's rows reach, from the top of the frame.
double bottom_of(const SheetPage& page, const std::vector<SheetRow>& rows)
{
    double bottom = 0;
    for (const PlacedRow& placed : page.rows)
        bottom = std::max(bottom, placed.at.y() + rows[placed.row].height());
    return bottom;
}

// The sheet's rows in two columns from where the flow stands on, under each page's heading.
void draw_sheet(PageFlow& flow, const std::vector<SolutionStep>& steps)
{
    const double top = flow.content_top();
    PageFrame frame;
    frame.width = flow.width();
    frame.gap = gap_points;
    frame.first_top = flow.at() - top;
    frame.height = flow.bottom() - top;
    std::vector<SheetRow> rows = sheet_rows(steps, SheetFonts::standard(), key_column_points(frame.width));
    // Its first row names the sheet of one exercise; here the exercise's heading stands above it.
    rows.erase(rows.begin());
    const std::vector<SheetPage> pages = lay_out_pages(rows, frame);
    QPainter& painter = flow.painter();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !flow.next_page())
            return;
        painter.save();
        painter.scale(flow.device_per_point(), flow.device_per_point());
        painter.translate(0, top);
        for (const PlacedRow& placed : pages[page].rows)
            paint_row(painter, rows[placed.row], placed.at);
        painter.restore();
    }
    // On one page alone the sheet ends below where it began, whatever its rows.
    const double least = pages.size() == 1 ? frame.first_top : 0;
    flow.move_to(top + std::max(bottom_of(pages.back(), rows), least));
}

} // namespace

double key_column_points(double width)
{
    return PageFrame{width, gap_points, 0, 0}.column_width();
}

void draw_worked_solution(PageFlow& flow, VectorPainter& painter, const Exercise& e)
{
    const std::optional<ParabolaAnalysis> analysis = exercise_analysis(e);
    if (!analysis)
        return;
    draw_figure(flow, painter, e, *analysis);
    draw_sheet(flow, exercise_steps(e));
}

} // namespace orvik
