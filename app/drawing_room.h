#pragma once
#include <QSize>

#include "media/outcome.h"

namespace orvik {

// Whether this process can draw a window of `size` without windows at all, or why not, checked before
// anything is painted. A window drawn off screen holds three images of its size at once (the
// window's own, the figure's buffer and the figure's image) and each must find room under the limit
// on the process's memory ("not enough memory for an image of 10000 × 10000"). The toolkit paints
// large images in threads of its pool, whose painting waits forever on a thread that did not start:
// the pool is left one thread, started here and kept for the run, or the reason why none starts.
Outcome<> room_to_draw(const QSize& size, double device_pixel_ratio);

} // namespace orvik
