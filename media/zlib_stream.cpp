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
constexpr std::size_t chunk = 64 * 1024;  // the rows made at a time, about

struct Part {
    std::size_t first, end; // rows
    bool last;
    std::vector<unsigned char> out{};
    uLong adler = 0;
    bool ok = false;
};

std::size_t rows_in(std::size_t bytes, std::size_t row_bytes)
{
    return std::max<std::size_t>(1, (bytes + row_bytes - 1) / row_bytes);
}

class PartDeflater {
public:
    PartDeflater(const Rows& rows, Part& part) : rows_(rows), part_(part) { }
    ~PartDeflater()
    {
        if (started_)
            deflateEnd(&z_);
    }

    bool run(int level)
    {
        if (deflateInit2(&z_, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        started_ = true;
        part_.adler = adler32(0, nullptr, 0);
        return look_back() && compress_rows();
    }

private:
    // The rows just before the part, as its dictionary: what the stream before it ends with.
    bool look_back()
    {
        const std::size_t count = std::min(part_.first, rows_in(window, rows_.bytes));
        if (count == 0)
            return true;
        make_rows(part_.first - count, count);
        const std::size_t size = std::min(window, buffer_.size());
        return deflateSetDictionary(&z_, buffer_.data() + buffer_.size() - size, static_cast<uInt>(size)) == Z_OK;
    }

    bool compress_rows()
    {
        const std::size_t step = rows_in(chunk, rows_.bytes);
        for (std::size_t row = part_.first; row < part_.end; row += step) {
            const std::size_t count = std::min(step, part_.end - row);
            make_rows(row, count);
            part_.adler = adler32_z(part_.adler, buffer_.data(), buffer_.size());
            const bool final_rows = row + count == part_.end;
            if (!deflate_all(final_rows ? (part_.last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH))
                return false;
        }
        part_.out.resize(z_.total_out);
        return true;
    }

    void make_rows(std::size_t first, std::size_t count)
    {
        buffer_.resize(count * rows_.bytes);
        for (std::size_t i = 0; i < count; ++i)
            rows_.write(first + i, buffer_.data() + i * rows_.bytes);
    }

    // Gives deflate the buffer's rows and the output room it asks for, until it has taken them all
    // and, when flushing, has written everything out.
    bool deflate_all(int flush)
    {
        z_.next_in = buffer_.data();
        z_.avail_in = static_cast<uInt>(buffer_.size());
        for (;;) {
            if (part_.out.size() - z_.total_out < 1024)
                part_.out.resize(std::max<std::size_t>(2 * part_.out.size(), 64 * 1024));
            z_.next_out = part_.out.data() + z_.total_out;
            z_.avail_out = static_cast<uInt>(part_.out.size() - z_.total_out);
            const int result = deflate(&z_, flush);
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            if (flush != Z_FINISH && z_.avail_in == 0 && z_.avail_out > 0)
                return true;
        }
    }

    const Rows& rows_;
    Part& part_;
    z_stream z_{};
    bool started_ = false;
    std::vector<unsigned char> buffer_;
};

void deflate_part(const Rows& rows, Part& part, int level)
{
    try {
        part.ok = PartDeflater(rows, part).run(level);
    } catch (const std::bad_alloc&) {
        part.ok = false;
    }
}

std::vector<Part> parts_of(const Rows& rows)
{
    const std::size_t threads = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t size = rows.count * rows.bytes;
    const std::size_t count = std::clamp<std::size_t>(
        size / least_part, 1, std::min({most_parts, threads, std::max<std::size_t>(1, rows.count)}));
    std::vector<Part> parts;
    for (std::size_t i = 0, first = 0; i < count; ++i) {
        const std::size_t end = i + 1 == count ? rows.count : rows.count * (i + 1) / count;
        parts.push_back(Part{first, end, i + 1 == count});
        first = end;
    }
    return parts;
}

// Every part but the first on a thread of its own; on this thread alone when no thread can be had.
void deflate_parts(const Rows& rows, std::vector<Part>& parts, int level)
{
    std::vector<std::thread> threads;
    std::size_t next = 1;
    try {
        for (; next < parts.size(); ++next)
            threads.emplace_back([&rows, &part = parts[next], level] { deflate_part(rows, part, level); });
    } catch (const std::system_error&) {
    }
    deflate_part(rows, parts[0], level);
    for (std::size_t i = next; i < parts.size(); ++i)
        deflate_part(rows, parts[i], level);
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

QByteArray zlib_stream(const Rows& rows, int level)
{
    try {
        std::vector<Part> parts = parts_of(rows);
        deflate_parts(rows, parts, level);
        QByteArray stream = header(level);
        uLong adler = adler32(0, nullptr, 0);
        for (const Part& part : parts) {
            if (!part.ok)
                return {};
            stream.append(reinterpret_cast<const char*>(part.out.data()), static_cast<qsizetype>(part.out.size()));
            adler = adler32_combine(adler, part.adler, static_cast<z_off_t>((part.end - part.first) * rows.bytes));
        }
        for (int shift = 24; shift >= 0; shift -= 8)
            stream.append(static_cast<char>((adler >> shift) & 0xff));
        return stream;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace orvik
