#pragma once
#include <QImage>
#include <vector>

#include "figure/whole_file.h"

namespace orvik {

// The images, all of one size, as the frames of an animated GIF that plays them in a loop, each for
// `delay_cs` hundredths of a second; made in memory with giflib, each frame with a palette of its
// own. Or why it could not be made.
MadeFile animated_gif(const std::vector<QImage>& frames, int delay_cs);

} // namespace orvik
