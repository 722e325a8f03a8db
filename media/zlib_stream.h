#pragma once
#include <QByteArray>
#include <cstddef>
#include <functional>

namespace orvik {

// Rows of bytes made on demand: `count` rows of `bytes` each, row `row` written to `out` by `write`,
// from any thread.
struct Rows {
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::function<void(std::size_t row, unsigned char* out)> write;
};

// The zlib stream (RFC 1950) of the rows, one after the other, at zlib's `level`. Many rows are cut
// into parts, each made and compressed on a thread of its own, a few rows at a time, with the end of
// the rows before it as its dictionary; the parts are joined, byte-aligned, into one stream that any
// inflater reads as a whole. The rows are never held whole. Empty when there was no memory for it.
QByteArray zlib_stream(const Rows& rows, int level);

} // namespace orvik
