#pragma once
#include <QByteArray>
#include <QImage>

namespace orvik {

// The PNG file of `image`, made quickly: no row filter, zlib level 3 on as many threads as the image
// is large (about four times faster than the adaptive filters at the highest level, for a file a few
// per cent larger). An opaque image is written as RGB, one with an alpha channel as RGBA; its
// resolution and texts go with it. Empty when there was no memory for it.
QByteArray png_bytes(const QImage& image);

} // namespace orvik
