#pragma once
// The picture of a figure put on its window now, as the event loop would after a change: the pending
// redraws, then the paint that writes the window's pixels (on the offscreen platform too).
#include "figure/figure.h"

namespace orvik {

inline void show_frame(Figure* fig)
{
    fig->show_now();
}

} // namespace orvik
