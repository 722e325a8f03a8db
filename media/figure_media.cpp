#include "media/figure_media.h"

#include "figure/figure.h"
#include "figure/figure_buffer.h"
#include "media/png_bytes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace orvik {

namespace {

constexpr double inches_per_meter = 1 / 0.0254;

// The one drawing of a figure for every medium (screen image, PNG, SVG, PDF, printer): the figure at
// its current size, scaled to fit the target with its aspect kept and centred in it. Vector painters
// keep lines and texts as such.
void paint_figure(Figure& fig, QCPPainter& painter, const QRectF& target)
{
    fig.ensure_layout();
    const double width = fig.width();
    const double height = fig.height();
    if (width <= 0 || height <= 0)
        return;
    const double scale = std::min(target.width() / width, target.height() / height);
    painter.save();
    painter.translate(target.left() + (target.width() - width * scale) / 2,
                      target.top() + (target.height() - height * scale) / 2);
    painter.scale(scale, scale);
    fig.toPainter(&painter, fig.width(), fig.height());
    painter.restore();
}

} // namespace

VectorPainter::VectorPainter(QPaintDevice& device) : painter_(std::make_unique<QCPPainter>())
{
    if (!painter_->begin(&device))
        return;
    painter_->setMode(QCPPainter::pmVectorized);
    painter_->setMode(QCPPainter::pmNoCaching);
    painter_->setMode(QCPPainter::pmNonCosmetic);
}

VectorPainter::~VectorPainter()
{
    if (painter_->isActive())
        painter_->end();
}

bool VectorPainter::active() const
{
    return painter_->isActive();
}

void VectorPainter::draw_figure(Figure& fig, const QRectF& target)
{
    paint_figure(fig, *painter_, target);
}

QPainter& VectorPainter::painter()
{
    return *painter_;
}

bool VectorPainter::end()
{
    return painter_->end();
}

QSize figure_image_size(const Figure& fig)
{
    const double ratio = fig.devicePixelRatioF();
    return {static_cast<int>(std::lround(fig.width() * ratio)), static_cast<int>(std::lround(fig.height() * ratio))};
}

QString no_memory_for_image(const QSize& pixels)
{
    return QString("not enough memory for an image of %1 \u00d7 %2").arg(pixels.width()).arg(pixels.height());
}

QImage figure_image(Figure& fig)
{
    const double ratio = fig.devicePixelRatioF();
    QImage image(figure_image_size(fig), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    const int dots_per_meter = static_cast<int>(std::lround(pt(72) * ratio * inches_per_meter));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::white);   // the figure paints its own background over it
    QCPPainter painter;
    if (!painter.begin(&image))
        return {};
    draw_hairlines_one_figure_pixel(painter, ratio);
    paint_figure(fig, painter, QRectF(0, 0, fig.width(), fig.height()));
    return painter.end() ? image : QImage();
}

// Made in memory, a PNG fails only for want of memory: for the image, or for the encoder's buffers,
// which the toolkit's growing buffers say by throwing.
Outcome<QByteArray> figure_png(Figure& fig)
{
    const QSize pixels = figure_image_size(fig);
    try {
        const QImage image = figure_image(fig);
        if (image.isNull())
            return Failure{no_memory_for_image(pixels)};
        const QByteArray bytes = png_bytes(image);
        if (bytes.isEmpty())
            return Failure{no_memory_for_image(pixels) + " to be encoded as PNG"};
        return bytes;
    } catch (const std::bad_alloc&) {
        return Failure{no_memory_for_image(pixels)};
    }
}

} // namespace orvik
