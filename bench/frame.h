#pragma once
// The picture of a figure put on its window now, as the event loop would after a change: the pending
// redraws, then the paint that writes the window's pixels (on the offscreen platform too).
#include "support/figure_probe.h"

namespace orvik {

inline void show_frame(Figure* fig)
{
    FigureProbe::show_now(*fig);
}

} // namespace orvik
