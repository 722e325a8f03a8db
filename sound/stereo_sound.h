#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvik {

// A sound of two channels as 16-bit PCM, one frame after another, each frame the left sample then
// the right: the layout of a WAV file's data and of an audio output's buffer.
struct StereoSound {
    int sample_rate = 0;                // frames a second
    std::vector<std::int16_t> samples;  // left, right, left, right ...

    std::size_t frames() const { return samples.size() / 2; }
};

} // namespace orvik
