#include "media/zlib_stream.h"

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace orvik {
namespace {

// A part is worth a thread from this size on: below, starting the thread costs more than it saves.
constexpr std::size_t least_part = 256 * 1024;
constexpr std::size_t most_parts = 4;
constexpr std::size_t window = 32 * 1024; // the most a deflate stream looks back

struct Part {
    const unsigned char* begin;
    std::size_t size;
    std::size_t dictionary; // bytes just before `begin` the part may refer to
    bool last;
    std::vector<unsigned char> out{};
    uLong adler = 0;
    bool ok = false;
};

// Raw deflate of one part: a part before the last ends with a sync flush (on a byte boundary, not
// final), so the next part's blocks follow it as if the stream had never been cut.
bool deflate_part(Part& part, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    bool ok = part.dictionary == 0 ||
              deflateSetDictionary(&z, part.begin - part.dictionary, static_cast<uInt>(part.dictionary)) == Z_OK;
    try {
        part.out.resize(deflateBound(&z, static_cast<uLong>(part.size)) + 64);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    z.next_in = const_cast<unsigned char*>(part.begin);
    z.avail_in = static_cast<uInt>(part.size);
    const int flush = part.last ? Z_FINISH : Z_SYNC_FLUSH;
    while (ok) {
        z.next_out = part.out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(part.out.size() - z.total_out);
        const int result = deflate(&z, flush);
        if (result == Z_STREAM_END || (!part.last && result == Z_OK && z.avail_in == 0 && z.avail_out > 0))
            break;
        ok = result == Z_OK || result == Z_BUF_ERROR;
        if (ok && z.avail_out == 0) {
            try {
                part.out.resize(part.out.size() * 2);
            } catch (const std::bad_alloc&) {
                ok = false;
            }
        }
    }
    if (ok)
        part.out.resize(z.total_out);
    deflateEnd(&z);
    part.adler = adler32_z(adler32(0, nullptr, 0), part.begin, part.size);
    return ok;
}

std::vector<Part> parts_of(const unsigned char* data, std::size_t size)
{
    const std::size_t threads = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t count = std::clamp<std::size_t>(size / least_part, 1, std::min(most_parts, threads));
    std::vector<Part> parts;
    for (std::size_t i = 0, at = 0; i < count; ++i) {
        const std::size_t end = i + 1 == count ? size : size / count * (i + 1);
        parts.push_back(Part{data + at, end - at, std::min(at, window), i + 1 == count});
        at = end;
    }
    return parts;
}

// Every part but the first on a thread of its own; on this thread alone when no thread can be had.
void deflate_parts(std::vector<Part>& parts, int level)
{
    std::vector<std::thread> threads;
    std::size_t next = 1;
    try {
        for (; next < parts.size(); ++next)
            threads.emplace_back([&part = parts[next], level] { part.ok = deflate_part(part, level); });
    } catch (const std::system_error&) {
    }
    parts[0].ok = deflate_part(parts[0], level);
    for (std::size_t i = next; i < parts.size(); ++i)
        parts[i].ok = deflate_part(parts[i], level);
    for (std::thread& t : threads)
        t.join();
}

// The two header bytes of a zlib stream of a 32 KB window, naming how hard it was compressed.
QByteArray header(int level)
{
    const unsigned char flevel = level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
    const unsigned char cmf = 0x78;
    unsigned char flg = static_cast<unsigned char>(flevel << 6);
    flg = static_cast<unsigned char>(flg + 31 - (cmf * 256 + flg) % 31);
    return QByteArray{reinterpret_cast<const char*>(&cmf), 1} + QByteArray{reinterpret_cast<const char*>(&flg), 1};
}

} // namespace

QByteArray zlib_stream(const unsigned char* data, std::size_t size, int level)
{
    try {
        std::vector<Part> parts = parts_of(data, size);
        deflate_parts(parts, level);
        QByteArray stream = header(level);
        uLong adler = adler32(0, nullptr, 0);
        for (const Part& part : parts) {
            if (!part.ok)
                return {};
            stream.append(reinterpret_cast<const char*>(part.out.data()), static_cast<qsizetype>(part.out.size()));
            adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.size));
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            stream.append(static_cast<char>((adler >> shift) & 0xff));
        return stream;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace orvik
