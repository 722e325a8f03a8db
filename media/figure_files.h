#pragma once
#include <QByteArray>
#include <QString>

#include "media/outcome.h"

class QPrinter;

namespace orvik {

class Figure;

// The figure as an SVG or PDF file made in memory (the PNG is figure_png): vector drawings whose texts
// stay texts, a PDF page being as large as the figure at 80 dpi. Or why it could not be made: no
// painter would start on it. A want of memory throws, as the toolkit's growing buffers do.
Outcome<QByteArray> figure_svg(Figure& fig);
Outcome<QByteArray> figure_pdf(Figure& fig);

// The figure on the printer's page, as large as the page allows with its aspect kept, vector; or why
// it could not be printed.
Outcome<> print_figure(Figure& fig, QPrinter& printer);

// What print_figure gives a printer that prints to a PDF file, made in memory on the printer's page
// (size, orientation, margins, resolution), so the file can be written whole; or why it could not be
// drawn.
Outcome<QByteArray> printed_pdf(Figure& fig, const QPrinter& printer);

} // namespace orvik
