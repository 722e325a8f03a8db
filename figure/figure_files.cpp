/*
 * Turns a figure into the bytes of a file, or draws it on a printer's page. PNG is left to
 * figure_png, while SVG, PDF and printing go through a VectorPainter that fits the figure into a
 * target rectangle. The target is given in the device's own units, so page size, margins and
 * resolution are set before it is computed and painting starts. print_figure and printed_pdf share
 * paint_on_page, which is what keeps their pages alike.
 */
#include "figure/figure_files.h"

#include "figure/figure.h"
#include "figure/figure_media.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace orvik {

namespace {

// The painter ends in its destructor on return, so the document is complete before the caller
// closes the buffer or returns its bytes.
void paint_vector(Figure& fig, QPaintDevice& device, const QRectF& target)
{
    VectorPainter painter(device);
    painter.draw_figure(fig, target);
}

QByteArray svg_file(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(fig.size());
    svg.setViewBox(QRect(QPoint(0, 0), fig.size()));
    // pt(72) is one inch in figure pixels, 80, so the drawing keeps the figure's scale of 80 dots
    // per inch.
    svg.setResolution(qRound(pt(72)));
    svg.setTitle("Orvik");
    paint_vector(fig, svg, QRectF(QPointF(0, 0), fig.size()));
    return bytes;
}

QByteArray pdf_file(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator("Orvik");
    pdf.setTitle("Orvik");
    // 72 / 80 = 0.9, so a figure 800 pixels wide gets a page of 720 points, or 10 inches.
    const double points_per_pixel = 72 / pt(72);
    pdf.setPageSize(QPageSize(QSizeF(fig.width(), fig.height()) * points_per_pixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // With the margins at zero, the writer's width and height span the whole page in its own dots.
    paint_vector(fig, pdf, QRectF(0, 0, pdf.width(), pdf.height()));
    buffer.close();
    return bytes;
}

// The figure on a page, as large as its printable rectangle allows; false when the device failed.
bool paint_on_page(Figure& fig, QPaintDevice& device, const QRectF& page)
{
    if (page.isEmpty())
        return false;
    VectorPainter painter(device);
    if (!painter.active())
        return false;
    // The painter's origin already lies at the corner of the printable area, so only the size of
    // the page rectangle is used; adding its offset would apply the margins twice.
    painter.draw_figure(fig, QRectF(QPointF(0, 0), page.size()));
    // A device that started can still fail while finishing, so the result of end decides.
    return painter.end();
}

} // namespace

std::optional<FigureFormat> format_of(const QString& path)
{
    // Just the text after the last dot counts: "plot.v2.PDF" gives "pdf", and a name without a dot
    // gives an empty suffix that matches no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const FigureFormat format : {FigureFormat::png, FigureFormat::svg, FigureFormat::pdf}) {
        if (suffix == extension_of(format))
            return format;
    }
    return std::nullopt;
}

QString extension_of(FigureFormat format)
{
    switch (format) {
    case FigureFormat::png:
        return "png";
    case FigureFormat::svg:
        return "svg";
    case FigureFormat::pdf:
        return "pdf";
    }
    return {};
}

QByteArray figure_file(Figure& fig, FigureFormat format)
{
    switch (format) {
    case FigureFormat::png:
        return figure_png(fig);
    case FigureFormat::svg:
        return svg_file(fig);
    case FigureFormat::pdf:
        return pdf_file(fig);
    }
    return {};
}

bool print_figure(Figure& fig, QPrinter& printer)
{
    return paint_on_page(fig, printer, printer.pageRect(QPrinter::DevicePixel));
}

QByteArray printed_pdf(Figure& fig, const QPrinter& printer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(printer.creator());
    pdf.setTitle(printer.docName());
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    // The rectangle is taken at the writer's own resolution, so it is in the same dots that the
    // painter uses.
    const bool drawn = paint_on_page(fig, pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()));
    buffer.close();
    // A failed drawing may have left part of a document in the buffer, so its bytes are dropped.
    return drawn ? bytes : QByteArray();
}

} // namespace orvik
