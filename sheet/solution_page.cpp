#include "sheet/solution_page.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>
#include <QTextDocument>

#include "figure/figure_media.h"
#include "sheet/solution_html.h"
#include "sheet/two_columns.h"

namespace orvik {

namespace {

// The page: A4 with 12 mm margins; the figure takes the upper part, the solution the rest.
constexpr double margin_mm = 12;
constexpr double figure_share = 0.42;
constexpr double space_share = 0.015;   // between the figure and the solution, and between the columns
constexpr int dots_per_inch = 1200;

void set_up_page(QPdfWriter& writer)
{
    writer.setResolution(dots_per_inch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin_mm, margin_mm, margin_mm, margin_mm), QPageLayout::Millimeter));
    writer.setTitle("Orvik - soluzione");
    writer.setCreator("Orvik");
}

void draw_solution(QPainter& painter, QPdfWriter& writer, const std::vector<SolutionStep>& steps,
                   const QRectF& area, double gap)
{
    QTextDocument document;
    // Laid out for the PDF's own resolution, so the sizes in points come out as points on paper.
    document.documentLayout()->setPaintDevice(&writer);
    // Lines break between words only; a number too wide for its column sets the sheet smaller.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setHtml(QString::fromStdString(solution_html(steps)));
    draw_in_two_columns(painter, document, area, gap);
}

// Draws the page; false when the painter cannot start on the writer.
bool draw_page(QPdfWriter& writer, Figure& figure, const std::vector<SolutionStep>& steps)
{
    const double width = writer.width(), height = writer.height();
    const double space = height * space_share;
    const double figure_height = height * figure_share;
    VectorPainter painter(writer);
    if (!painter.active())
        return false;
    painter.draw_figure(figure, QRectF(0, 0, width, figure_height));
    const double top = figure_height + space;
    draw_solution(painter.painter(), writer, steps, QRectF(0, top, width, height - top), space);
    return painter.end();
}

} // namespace

Outcome<QByteArray> solution_pdf(Figure& figure, const std::vector<SolutionStep>& steps)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        set_up_page(writer);
        drawn = draw_page(writer, figure, steps);
    }
    if (!drawn || bytes.isEmpty())
        return Failure{"the PDF page could not be drawn"};
    return bytes;
}

} // namespace orvik
