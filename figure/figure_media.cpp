#include "figure/figure_media.h"

#include "figure/figure.h"
#include "figure/figure_buffer.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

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

QImage figure_image(Figure& fig)
{
    const double ratio = fig.devicePixelRatioF();
    const QSize pixels(static_cast<int>(std::lround(fig.width() * ratio)),
                       static_cast<int>(std::lround(fig.height() * ratio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const int dots_per_meter = static_cast<int>(std::lround(pt(72) * ratio * inches_per_meter));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::white);   // the figure paints its own background over it
    QCPPainter painter(&image);
    draw_hairlines_one_figure_pixel(painter, ratio);
    paint_figure(fig, painter, QRectF(0, 0, fig.width(), fig.height()));
    painter.end();
    return image;
}

QByteArray figure_png(Figure& fig)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    figure_image(fig).save(&buffer, "PNG");
    return bytes;
}

} // namespace orvik
