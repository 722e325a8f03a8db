/*
 * Turns a sound into the bytes of a WAV file in memory. The header is appended field by field
 * through helpers that fix the byte order, then the string grows to its final size and the samples
 * are written in place behind it. Nothing pads the fields, so their order and widths must add up
 * to the declared header size, where the samples start.
 */
#include "sound/wav_file.h"

#include <cstdint>

namespace orvik {

namespace {

constexpr std::uint16_t pcm_format = 1;
constexpr std::uint16_t channels = 2;
constexpr std::uint16_t bits_per_sample = 16;
constexpr std::uint16_t bytes_per_frame = channels * bits_per_sample / 8;
constexpr std::uint32_t format_chunk_size = 16;
constexpr std::uint32_t header_size = 44;
// 44 − 8 = 36, so with 12 bytes of samples the RIFF size field holds 48.
constexpr std::uint32_t header_after_size = header_size - 8;  // all but "RIFF" and the size itself

void put_tag(std::string& out, const char (&tag)[5])
{
    out.append(tag, 4);
}

// Least significant byte first, whatever the machine's own order (the samples too, below).
void put_little_endian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put_u16(std::string& out, std::uint16_t value)
{
    put_little_endian(out, value, 2);
}

void put_u32(std::string& out, std::uint32_t value)
{
    put_little_endian(out, value, 4);
}

void put_header(std::string& out, std::uint32_t sample_rate, std::uint32_t data_size)
{
    put_tag(out, "RIFF");
    put_u32(out, header_after_size + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, format_chunk_size);
    put_u16(out, pcm_format);
    put_u16(out, channels);
    put_u32(out, sample_rate);
    put_u32(out, sample_rate * bytes_per_frame);
    put_u16(out, bytes_per_frame);
    put_u16(out, bits_per_sample);
    put_tag(out, "data");
    put_u32(out, data_size);
}

} // namespace

std::string wav_file_bytes(const StereoSound& sound)
{
    // Counting through frames() drops an unpaired last sample: three samples make one frame, so
    // two are written, 4 bytes.
    const std::size_t samples = 2 * sound.frames();
    const auto data_size = static_cast<std::uint32_t>(samples * sizeof(std::int16_t));
    std::string bytes;
    bytes.reserve(header_size + data_size);
    put_header(bytes, static_cast<std::uint32_t>(sound.sample_rate), data_size);
    bytes.resize(header_size + data_size);
    char* data = bytes.data() + header_size;
    for (std::size_t i = 0; i < samples; ++i) {
        // Unsigned first, so that the shift below brings in zeros: −2 becomes 0xFFFE and is stored
        // as FE FF.
        const auto sample = static_cast<std::uint16_t>(sound.samples[i]);
        data[2 * i] = static_cast<char>(sample & 0xFF);
        data[2 * i + 1] = static_cast<char>(sample >> 8);
    }
    return bytes;
}

} // namespace orvik
