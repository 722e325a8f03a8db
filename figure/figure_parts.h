#pragma once
#include <QRect>
#include <functional>
#include <optional>
#include <qcustomplot.h>
#include <vector>

namespace orvik {

// One visible layerable of a figure: the plotting area whose changes change it, and every pixel it
// may touch in the figure's current layout. A partial redraw draws again the pixels its areas covered
// before and cover now, and in them everything that touches them, in the figure's drawing order.
struct Drawing {
    QCPLayerable* layerable;
    QCPAxisRect* owner;   // nullptr: no area's change moves it (the title changes only with its text)
    QRect extent;         // empty: it draws nothing at present
};

// An extent found earlier for a layerable that has not changed since, if there is one.
using KnownExtent = std::function<std::optional<QRect>(const QCPLayerable*, const QCPAxisRect* owner)>;

// The figure's visible layerables in drawing order: layer by layer, bottom first. Extents are found
// anew unless `known` has them: texts need their fonts' measures, which cost more than the rest.
std::vector<Drawing> drawings(const QCustomPlot& plot, const KnownExtent& known = {});

// The pixels that the drawings of one area cover.
QRect extent_of_area(const std::vector<Drawing>& all, const QCPAxisRect* owner);

} // namespace orvik
