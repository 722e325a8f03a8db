#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

class QPagedPaintDevice;

#include "solution/solution_steps.h"
#include "media/outcome.h"

namespace orvik {

class Figure;

// A4 pages in PDF, portrait: the figure above on the first, and the worked solution in two columns
// below it and on as many pages after it as it needs, set by the same typesetter as the solution
// window, each page with a running line at its foot; vector throughout, its texts kept as text.
// Or why the pages could not be drawn.
Outcome<QByteArray> solution_pdf(Figure& figure, const std::vector<SolutionStep>& steps);

// The same pages drawn on a device of pages, a printer or a PDF writer set up for A4 (as the printer's
// dialog sets it): the figure scaled into the top of the first page's printable area, the sheet at its
// own size in points. False when the device would not start or take a new page.
bool draw_solution_pages(QPagedPaintDevice& device, Figure& figure, const std::vector<SolutionStep>& steps);

// The width of one of the page's columns, in points: the width at which the sheet is set on paper.
double sheet_column_points();

} // namespace orvik
