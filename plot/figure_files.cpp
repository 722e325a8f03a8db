/*
 * Turns a figure into the bytes of a PNG, SVG or PDF file, writes bytes to disk, and prints.
 * format_of picks the format from a path and figure_file makes the bytes in memory, so drawing is
 * finished before write_whole_file touches the disk. The vector formats and the printer share
 * paint_figure and the same painter modes.
 */
#include "plot/figure_files.h"

#include "plot/figure.h"
#include "plot/figure_media.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace orvik {

namespace {

// Vector media draw no cached pixmaps, and lines of no width scale with the drawing like the rest.
void paint_vector(Figure& fig, QPaintDevice& device, const QRectF& target)
{
    QCPPainter painter(&device);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    paint_figure(fig, painter, target);
    painter.end();
}

QByteArray svg_file(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    // The buffer is not opened here because QSvgGenerator opens a closed device itself when
    // painting begins.
    svg.setOutputDevice(&buffer);
    svg.setSize(fig.size());
    svg.setViewBox(QRect(QPoint(0, 0), fig.size()));
    // pt(72) is 72 * 80 / 72 = 80, the figure's dots per inch.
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
    // This is 72 / 80 = 0.9, so an 800 by 600 pixel figure gets a page of 720 by 540 points. Size
    // and margins are set before pdf.width() is read, so the target fills the page.
    const double points_per_pixel = 72 / pt(72);
    pdf.setPageSize(QPageSize(QSizeF(fig.width(), fig.height()) * points_per_pixel, QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    paint_vector(fig, pdf, QRectF(0, 0, pdf.width(), pdf.height()));
    buffer.close();
    return bytes;
}

} // namespace

// Case does not matter, and only the part after the last dot counts: "a.SVG" gives svg, while
// "a.pdf.txt" or a name without a suffix gives nothing.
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

// QSaveFile writes to a temporary file and puts it at the path only on commit, so a failure leaves
// an earlier file as it was. An empty result means success.
QString write_whole_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool print_figure(Figure& fig, QPrinter& printer)
{
    // The target starts at (0, 0), not at the page rectangle's own corner, because the painter's
    // origin is already the corner of the printable area.
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    if (page.isEmpty())
        return false;
    QCPPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    paint_figure(fig, painter, QRectF(QPointF(0, 0), page.size()));
    return painter.end();
}

} // namespace orvik
