#include "media/figure_files.h"

#include "figure/figure.h"
#include "media/figure_media.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <new>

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

MadeFile drawn(const QByteArray& bytes, bool painted, const char* what)
{
    if (!painted || bytes.isEmpty())
        return MadeFile::failed(QString("the %1 could not be drawn").arg(what));
    return MadeFile::made(bytes);
}

MadeFile svg_file(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(fig.size());
    svg.setViewBox(QRect(QPoint(0, 0), fig.size()));
    svg.setResolution(qRound(pt(72)));
    svg.setTitle("Orvik");
    const bool painted = paint_vector(fig, svg, QRectF(QPointF(0, 0), fig.size()));
    return drawn(bytes, painted, "SVG drawing");
}

MadeFile pdf_file(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator("Orvik");
    pdf.setTitle("Orvik");
    const double points_per_pixel = 72 / pt(72);
    pdf.setPageSize(QPageSize(QSizeF(fig.width(), fig.height()) * points_per_pixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    const bool painted = paint_vector(fig, pdf, QRectF(0, 0, pdf.width(), pdf.height()));
    buffer.close();
    return drawn(bytes, painted, "PDF page");
}

MadeFile made_figure_file(Figure& fig, FigureFormat format)
{
    switch (format) {
    case FigureFormat::png:
        return figure_png(fig);
    case FigureFormat::svg:
        return svg_file(fig);
    case FigureFormat::pdf:
        return pdf_file(fig);
    }
    return MadeFile::failed("unknown format");
}

// The figure on a page, as large as its printable rectangle allows; false when the device failed.
bool paint_on_page(Figure& fig, QPaintDevice& device, const QRectF& page)
{
    if (page.isEmpty())
        return false;
    VectorPainter painter(device);
    if (!painter.active())
        return false;
    painter.draw_figure(fig, QRectF(QPointF(0, 0), page.size()));
    return painter.end();
}

} // namespace

std::optional<FigureFormat> format_of(const QString& path)
{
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

// The toolkit's growing buffers say a want of memory by throwing.
MadeFile figure_file(Figure& fig, FigureFormat format)
{
    try {
        return made_figure_file(fig, format);
    } catch (const std::bad_alloc&) {
        return MadeFile::failed("not enough memory to make the " + extension_of(format).toUpper() + " file");
    }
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
    const bool drawn = paint_on_page(fig, pdf, pdf.pageLayout().paintRectPixels(pdf.resolution()));
    buffer.close();
    return drawn ? bytes : QByteArray();
}

} // namespace orvik
