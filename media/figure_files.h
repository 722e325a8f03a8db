#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "media/whole_file.h"

class QPrinter;

namespace orvik {

class Figure;

enum class FigureFormat { png, svg, pdf };

// The format a file name asks for by its extension (".png", ".svg", ".pdf", any case), or nothing.
std::optional<FigureFormat> format_of(const QString& path);
QString extension_of(FigureFormat format);   // "png", "svg", "pdf"

// The figure as a file of that format, made in memory: PNG at the window's device pixels; SVG and PDF
// as vector drawings whose texts stay texts, a PDF page being as large as the figure at 80 dpi. Or why
// it could not be made: no painter would start on it, or there was not memory enough.
MadeFile figure_file(Figure& fig, FigureFormat format);

// The figure on the printer's page, as large as the page allows with its aspect kept, vector.
bool print_figure(Figure& fig, QPrinter& printer);

// What print_figure gives a printer that prints to a PDF file, made in memory on the printer's page
// (size, orientation, margins, resolution), so the file can be written whole. Empty when it could not
// be drawn.
QByteArray printed_pdf(Figure& fig, const QPrinter& printer);

} // namespace orvik
