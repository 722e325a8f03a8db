#include <benchmark/benchmark.h>

#include <string>

#include "sound/audio_trace.h"
#include "sound/wav_file.h"
#include "bench/worked_example.h"

namespace orvik {
namespace {

// The view a plot window opens with: x from -4 to 6, y from -4 to 6. The worked example's curve
// leaves it and comes back, goes below the x axis, meets it twice and shows its vertex, so every part
// of the sound is made.
const TracedView opening_view{-4, 6, -4, 6};

// The sound of one press of the key: what the plot window must make before playback can start.
void BM_audio_trace(benchmark::State& state)
{
    const CoefficientSet values = worked_example();
    for (auto _ : state) {
        StereoSound sound = audio_trace(values, opening_view);
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK(BM_audio_trace)->Unit(benchmark::kMillisecond);

// The sound encoded as a WAV file's bytes, as the command line writes it.
void BM_wav_file_bytes(benchmark::State& state)
{
    const StereoSound sound = audio_trace(worked_example(), opening_view);
    for (auto _ : state) {
        std::string bytes = wav_file_bytes(sound);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_wav_file_bytes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
