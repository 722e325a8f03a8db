#pragma once
#include <QImage>
#include <vector>

#include <QByteArray>

#include "media/outcome.h"

namespace orvik {

// The images, all of one size, as the frames of an animated GIF that plays them in a loop, each for
// `delay_cs` hundredths of a second; made in memory with giflib, each frame with a palette of its
// own. Or why it could not be made.
Outcome<QByteArray> animated_gif(const std::vector<QImage>& frames, int delay_cs);

} // namespace orvik
