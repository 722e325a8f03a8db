/*
 * Draws a figure through VectorPainter into an SVG, a PDF or a printer. The functions that return
 * bytes lend a local array to a buffer, let the painter finish, then pass the bytes and its
 * verdict to one shared check. The figure's own PDF gets a page cut to its size, while printing
 * and its PDF counterpart share one routine that fits the figure to a given page.
 */
#include "media/figure_files.h"

#include "figure/figure.h"
#include "media/figure_media.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace orvik {

namespace {

// False when the painter would not start or its device failed.
bool paint_vector(Figure& fig, QPaintDevice& device, const QRectF& target)
{
    VectorPainter painter(device);
    if (!painter.active())
        return false;
    painter.draw_figure(fig, target);
    return painter.end();
}

// Empty output counts as a failure even when the painter reported success.
Outcome<QByteArray> drawn(const QByteArray& bytes, bool painted, const char* what)
{
    if (!painted || bytes.isEmpty())
        return Failure{QString("the %1 could not be drawn").arg(what)};
    return bytes;
}

// The figure on a page, as large as its printable rectangle allows; false when the device failed.
bool paint_on_page(Figure& fig, QPaintDevice& device, const QRectF& page)
{
    // Tested before a painter starts, so no print job begins for a page without room.
    if (page.isEmpty())
        return false;
    VectorPainter painter(device);
    if (!painter.active())
        return false;
    // The painter's origin is already the corner of the printable area, so only the size is used;
    // the page's own offset would add the margins twice.
    painter.draw_figure(fig, QRectF(QPointF(0, 0), page.size()));
    return painter.end();
}

} // namespace

Outcome<QByteArray> figure_svg(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    // The generator opens the buffer itself when painting begins.
    svg.setOutputDevice(&buffer);
    svg.setSize(fig.size());
    svg.setViewBox(QRect(QPoint(0, 0), fig.size()));
    svg.setResolution(qRound(pt(72)));
    svg.setTitle("Orvik");
    const bool painted = paint_vector(fig, svg, QRectF(QPointF(0, 0), fig.size()));
    return drawn(bytes, painted, "SVG drawing");
}

Outcome<QByteArray> figure_pdf(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator("Orvik");
    pdf.setTitle("Orvik");
    // At 80 pixels per inch this is 0.9, so a figure 800 pixels wide gets a page of 720 points, 10
    // inches.
    const double points_per_pixel = 72 / pt(72);
    pdf.setPageSize(QPageSize(QSizeF(fig.width(), fig.height()) * points_per_pixel, QPageSize::Point));
    // Without margins the writer's width and height span the whole page, so both settings come
    // before the target is computed.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const bool painted = paint_vector(fig, pdf, QRectF(0, 0, pdf.width(), pdf.height()));
    buffer.close();
    return drawn(bytes, painted, "PDF page");
}

Outcome<> print_figure(Figure& fig, QPrinter& printer)
{
    if (!paint_on_page(fig, printer, printer.pageRect(QPrinter::DevicePixel)))
        return Failure{"the printer could not be started"};
    return {};
}

Outcome<QByteArray> printed_pdf(Figure& fig, const QPrinter& printer)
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
    // Computed from the writer's own layout and resolution, which must therefore be set first.
    const bool painted = paint_on_page(fig, pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()));
    buffer.close();
    return drawn(bytes, painted, "PDF page");
}

} // namespace orvik
