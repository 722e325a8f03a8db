#pragma once
#include <QByteArray>
#include <QImage>
#include <QRectF>

class QCPPainter;

namespace orvik {

class Figure;

// The one drawing of a figure for every medium (screen image, PNG, SVG, PDF, printer): the figure at
// its current size, scaled to fit the target with its aspect kept and centred in it. Vector painters
// keep lines and texts as such.
void paint_figure(Figure& fig, QCPPainter& painter, const QRectF& target);

// The figure as the screen shows it: at the window's device pixels, with a resolution of 80 dots per
// inch times the device pixel ratio, so the image is as sharp as the screen and as large on paper.
QImage figure_image(Figure& fig);

// The PNG file's bytes of figure_image, made in memory so that writing them is a step of its own.
QByteArray figure_png(Figure& fig);

} // namespace orvik
