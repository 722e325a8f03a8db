#pragma once
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QVector>

namespace orvik {

// Strokes the polyline through `points` (the painter's coordinates; a point that is not finite
// leaves a gap) with `pen`, antialiased, straight into the pixels of the image the painter paints,
// cut at `view` (the painter's coordinates) and kept inside the painter's clipping. AGG's scanline
// rasterizer does it four times faster than Qt's raster engine fills the stroke's outline.
// Returns false, having drawn nothing, when the painter paints anything but a 32-bit raster image,
// or in a way this stroke cannot follow; the caller then draws the line with Qt.
bool stroke_into_image(QPainter& painter, const QVector<QPointF>& points, const QPen& pen, const QRectF& view);

} // namespace orvik
