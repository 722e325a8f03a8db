#pragma once
#include <QByteArray>
#include <cstddef>

namespace orvik {

// The zlib stream (RFC 1950) of `size` bytes at `data`, at zlib's `level`. A large input is cut into
// parts, each compressed on a thread of its own with the end of the part before it as its dictionary,
// and the parts joined, byte-aligned, into one stream that any inflater reads as a whole. Empty when
// there was no memory for it.
QByteArray zlib_stream(const unsigned char* data, std::size_t size, int level);

} // namespace orvik
