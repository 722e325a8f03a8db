#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "sound/audio_trace.h"
#include "sound/audio_trace_numbers.h"
#include "sound/wav_file.h"
#include "support/values.h"

// The sound is judged as a listener would get it: from the WAV file's bytes, read back here, and
// measured with a small discrete Fourier transform per window of time.
namespace orvik {
namespace {

using testing_values::Values;

constexpr double pi = 3.141592653589793;
constexpr double rate = trace_sound::sample_rate;
constexpr double sweep = trace_sound::sweep_seconds;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// --- Reading the file back ---------------------------------------------------------------------

std::uint32_t little_endian_at(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

std::uint32_t u32_at(const std::string& bytes, std::size_t offset)
{
    return little_endian_at(bytes, offset, 4);
}

std::uint16_t u16_at(const std::string& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(little_endian_at(bytes, offset, 2));
}

// The two channels of a canonical 16-bit stereo WAV file, in full-scale units.
struct Channels {
    std::vector<double> left, right;
};

Channels decoded(const std::string& bytes)
{
    constexpr std::size_t data_start = 44;
    const std::size_t frames = u32_at(bytes, 40) / 4;
    Channels channels;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::size_t at = data_start + 4 * frame;
        channels.left.push_back(static_cast<std::int16_t>(u16_at(bytes, at)) / 32767.0);
        channels.right.push_back(static_cast<std::int16_t>(u16_at(bytes, at + 2)) / 32767.0);
    }
    return channels;
}

Channels heard(const Values& values, const TracedView& view)
{
    return decoded(wav_file_bytes(audio_trace(values, view)));
}

// --- Measuring ---------------------------------------------------------------------------------

std::size_t frame_at(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * rate));
}

// When the sweep reaches an abscissa.
double seconds_at(double x, const TracedView& view)
{
    return (x - view.xl) / (view.xr - view.xl) * sweep;
}

double rms(const std::vector<double>& samples, double from, double to)
{
    double sum = 0;
    const std::size_t first = frame_at(from), last = frame_at(to);
    for (std::size_t i = first; i < last; ++i)
        sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(last - first));
}

double loudest(const std::vector<double>& samples, double from, double to)
{
    double peak = 0;
    for (std::size_t i = frame_at(from); i < std::min(samples.size(), frame_at(to)); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

struct Window {
    std::vector<double> weights;
    double energy = 0;
};

Window hann_window(std::size_t length)
{
    Window window;
    for (std::size_t i = 0; i < length; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * pi * static_cast<double>(i) / static_cast<double>(length));
        window.weights.push_back(w);
        window.energy += w * w;
    }
    return window;
}

// The power at one frequency in a Hann window from `start` (Goertzel), scaled so that white noise of
// variance v gives about v and a steady sine of amplitude A about A²·length/6.
double power_at(const std::vector<double>& samples, std::size_t start, const Window& window, double frequency)
{
    const double coefficient = 2 * std::cos(2 * pi * frequency / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < window.weights.size(); ++i) {
        const double s0 = window.weights[i] * samples[start + i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return (s1 * s1 + s2 * s2 - coefficient * s1 * s2) / window.energy;
}

constexpr std::size_t pitch_window = 2048;

// The tone's pitch in the window from `start`, in octaves above 1 Hz: the strongest of probes 1/48
// octave apart over the tone's range, refined between its neighbours. NaN where no tone sounds.
double pitch_in(const std::vector<double>& mono, std::size_t start)
{
    constexpr double step = 1.0 / 48;
    const double low = std::log2(trace_sound::lowest_pitch) - 0.25, high = std::log2(trace_sound::highest_pitch) + 0.25;
    static const Window window = hann_window(pitch_window);
    std::vector<double> powers;
    for (double octave = low; octave <= high; octave += step)
        powers.push_back(power_at(mono, start, window, std::exp2(octave)));
    const auto peak = static_cast<std::size_t>(std::max_element(powers.begin(), powers.end()) - powers.begin());
    // Far above any noise, and below the tone even where a steep curve spreads its pitch over the window.
    const double faint_tone = 0.001 * pitch_window;
    if (powers[peak] < faint_tone || peak == 0 || peak + 1 == powers.size())
        return nan;
    const double before = std::log(powers[peak - 1]), at = std::log(powers[peak]), after = std::log(powers[peak + 1]);
    const double offset = 0.5 * (before - after) / (before - 2 * at + after);
    return low + step * (static_cast<double>(peak) + offset);
}

// The pitch heard along the sweep, window after window, with each window's middle time.
struct Contour {
    std::vector<double> seconds, octaves;
};

Contour pitch_contour(const Channels& sound)
{
    std::vector<double> mono(sound.left.size());
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = sound.left[i] + sound.right[i];
    Contour contour;
    for (std::size_t start = 0; start + pitch_window <= frame_at(sweep); start += pitch_window) {
        contour.seconds.push_back((static_cast<double>(start) + pitch_window / 2.0) / rate);
        contour.octaves.push_back(pitch_in(mono, start));
    }
    return contour;
}

// The energy of noise above the tone, the chime and the click: the mean power of both channels over
// probes from 6 to 18 kHz, in a window of 1024 frames. White noise of variance v reads about v.
constexpr std::size_t noise_window = 1024;

double hiss_in(const Channels& sound, std::size_t start)
{
    static const Window window = hann_window(noise_window);
    double sum = 0;
    int probes = 0;
    for (double frequency = 6000; frequency <= 18000; frequency += 800, ++probes)
        sum += power_at(sound.left, start, window, frequency) + power_at(sound.right, start, window, frequency);
    return sum / probes;
}

// --- The shape: the pitch turns at the vertex -------------------------------------------------------

struct ShapeCase {
    const char* name;
    Values values;
    TracedView view;  // the whole sweep stays in it
    double vertex_x;
    bool valley;  // a > 0: the pitch falls then rises
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << c.name;
}

const ShapeCase shape_cases[] = {
    {"x2_centred", {.a = 1}, {-3, 3, -1, 10}, 0, true},
    {"minus_x2_centred", {.a = -1}, {-3, 3, -10, 1}, 0, false},
    {"valley_vertex_left_below_axis", {.a = 0.5, .b = -2, .c = -1}, {-2, 8, -5, 20}, 2, true},
    {"hill_vertex_left_above_axis", {.a = -2, .b = -4, .c = 3}, {-3, 3.5, -40, 8}, -1, false},
    {"valley_vertex_right", {.a = 0.25, .b = -2.5, .c = 1}, {-3, 8, -6, 11}, 5, true},
};

class Shape : public testing::TestWithParam<ShapeCase> {};

// The contour, turned over for a hill, so that every case falls then rises.
std::vector<double> as_valley(const Contour& contour, bool valley)
{
    std::vector<double> octaves = contour.octaves;
    if (!valley)
        for (double& octave : octaves)
            octave = -octave;
    return octaves;
}

// When the contour, going out from its turn each way, first reaches `level`; between two windows the
// time is interpolated.
double reaching(const Contour& contour, const std::vector<double>& octaves, std::size_t turn, double level, int way)
{
    for (std::size_t i = turn; i > 0 && i + 1 < octaves.size(); i += way) {
        const std::size_t next = i + way;
        if (octaves[next] >= level) {
            const double part = (level - octaves[i]) / (octaves[next] - octaves[i]);
            return contour.seconds[i] + part * (contour.seconds[next] - contour.seconds[i]);
        }
    }
    return nan;
}

TEST_P(Shape, PitchFallsThenRisesForAValleyAndRisesThenFallsForAHill)
{
    const Contour contour = pitch_contour(heard(GetParam().values, GetParam().view));
    const std::vector<double> octaves = as_valley(contour, GetParam().valley);
    ASSERT_TRUE(std::none_of(octaves.begin(), octaves.end(), [](double o) { return std::isnan(o); }))
        << "the tone sounds in every window of the sweep";
    const auto turn = static_cast<std::size_t>(std::min_element(octaves.begin(), octaves.end()) - octaves.begin());
    constexpr double wobble = 0.02;  // octaves: how far the measure strays in a window
    for (std::size_t i = 0; i < turn; ++i)
        EXPECT_LE(octaves[i + 1], octaves[i] + wobble) << "falling before the turn, at " << contour.seconds[i] << " s";
    for (std::size_t i = turn; i + 1 < octaves.size(); ++i)
        EXPECT_GE(octaves[i + 1], octaves[i] - wobble) << "rising after the turn, at " << contour.seconds[i] << " s";
    EXPECT_GT(octaves.front() - octaves[turn], 0.3) << "a clear fall";
    EXPECT_GT(octaves.back() - octaves[turn], 0.3) << "a clear rise";
}

TEST_P(Shape, PitchTurnsAtTheVertexTime)
{
    const Contour contour = pitch_contour(heard(GetParam().values, GetParam().view));
    const std::vector<double> octaves = as_valley(contour, GetParam().valley);
    const auto turn = static_cast<std::size_t>(std::min_element(octaves.begin(), octaves.end()) - octaves.begin());
    const double vertex_seconds = seconds_at(GetParam().vertex_x, GetParam().view);
    // The bottom is flat to the ear, so its lowest window may stray; the curve is symmetric about its
    // vertex, so the times the pitch reaches a level either side of the turn are centred on it.
    EXPECT_NEAR(contour.seconds[turn], vertex_seconds, 0.15);
    const double level = octaves[turn] + 0.2;
    const double before = reaching(contour, octaves, turn, level, -1), after = reaching(contour, octaves, turn, level, 1);
    ASSERT_FALSE(std::isnan(before) || std::isnan(after));
    EXPECT_NEAR((before + after) / 2, vertex_seconds, 0.02);
}

// The tone moves from the left channel to the right as the sweep goes from left to right.
TEST_P(Shape, LeftChannelLeadsAtTheStartAndRightAtTheEnd)
{
    const Channels sound = heard(GetParam().values, GetParam().view);
    EXPECT_GT(rms(sound.left, 0.05, 0.35), 3 * rms(sound.right, 0.05, 0.35));
    EXPECT_GT(rms(sound.right, sweep - 0.35, sweep - 0.05), 3 * rms(sound.left, sweep - 0.35, sweep - 0.05));
}

INSTANTIATE_TEST_SUITE_P(AudioTrace, Shape, testing::ValuesIn(shape_cases), testing::PrintToStringParamName());

// Equal-power panning: the tone's power is the same everywhere, shared out by the place in the sweep.
TEST(AudioTrace, PanKeepsThePowerAndSharesItByPlace)
{
    // y = x² + 1: always in the view and above the axis, so the tone sounds alone but for the chime.
    const Channels sound = heard({.a = 1, .c = 1}, {-2, 2, 0, 6});
    for (const double place : {0.1, 0.3, 0.7, 0.9}) {
        const double middle = place * sweep;
        const double left = rms(sound.left, middle - 0.02, middle + 0.02);
        const double right = rms(sound.right, middle - 0.02, middle + 0.02);
        EXPECT_NEAR(left / right, 1 / std::tan(place * pi / 2), 0.03 / std::tan(place * pi / 2)) << "at " << place;
        EXPECT_NEAR(left * left + right * right, trace_sound::tone_level * trace_sound::tone_level / 2, 0.002)
            << "at " << place;
    }
}

// --- Noise below the axis, silence outside the view -------------------------------------------------

struct NoiseCase {
    const char* name;
    Values values;
    TracedView view;
    std::vector<double> roots;  // where y changes sign
    bool any_below;             // whether the curve goes below the axis in the view
};

std::ostream& operator<<(std::ostream& out, const NoiseCase& c)
{
    return out << c.name;
}

const NoiseCase noise_cases[] = {
    {"below_between_roots", {.a = 1, .c = -4}, {-4, 4, -5, 13}, {-2, 2}, true},
    {"below_outside_roots", {.a = -1, .c = 4}, {-4, 4, -13, 5}, {-2, 2}, true},
    {"below_after_one_root", {.a = 0.5, .b = -3, .c = 2.5}, {-1, 4, -3, 6}, {1}, true},
    {"never_below", {.a = 1, .c = 1}, {-2, 2, 0, 6}, {}, false},
};

class Noise : public testing::TestWithParam<NoiseCase> {};

bool near_a_root(double from, double to, const NoiseCase& c)
{
    constexpr double margin = 0.03;  // the fades and the click
    return std::any_of(c.roots.begin(), c.roots.end(), [&](double x) {
        const double at = seconds_at(x, c.view);
        return at > from - margin && at < to + margin;
    });
}

TEST_P(Noise, SoundsOnlyWhileTheCurveIsBelowTheAxis)
{
    const NoiseCase& c = GetParam();
    const Channels sound = heard(c.values, c.view);
    const double white = trace_sound::noise_level * trace_sound::noise_level / 3;  // its variance
    int below = 0, above = 0;
    for (std::size_t start = frame_at(0.05); start + noise_window < frame_at(sweep - 0.05); start += noise_window) {
        const double from = static_cast<double>(start) / rate, to = static_cast<double>(start + noise_window) / rate;
        if (near_a_root(from, to, c))
            continue;
        const double x = c.view.xl + (c.view.xr - c.view.xl) * (from + to) / 2 / sweep;
        const bool under = c.values.a * x * x + c.values.b * x + c.values.c < 0;
        const double hiss = hiss_in(sound, start);
        if (under) {
            ++below;
            EXPECT_GT(hiss, 0.3 * white) << "noise at " << from << " s";
        } else {
            ++above;
            EXPECT_LT(hiss, 0.003 * white) << "no noise at " << from << " s";
        }
    }
    EXPECT_EQ(below > 0, c.any_below);
    EXPECT_GT(above, 0);
}

INSTANTIATE_TEST_SUITE_P(AudioTrace, Noise, testing::ValuesIn(noise_cases), testing::PrintToStringParamName());

struct SilenceCase {
    const char* name;
    Values values;
    TracedView view;
    double enters, leaves;  // the abscissas where the curve is inside the view
};

std::ostream& operator<<(std::ostream& out, const SilenceCase& c)
{
    return out << c.name;
}

const SilenceCase silence_cases[] = {
    {"x2_out_at_the_top", {.a = 1}, {-4, 6, -4, 6}, -std::sqrt(6.0), std::sqrt(6.0)},
    {"minus_x2_out_at_the_bottom", {.a = -1}, {-4, 6, -4, 6}, -2, 2},
    {"in_at_the_bottom_out_at_the_top", {.a = 0.5, .b = 1, .c = -10}, {0, 8, -6, 0}, 2, std::sqrt(21.0) - 1},
};

class Silence : public testing::TestWithParam<SilenceCase> {};

TEST_P(Silence, WhereTheCurveLeavesTheView)
{
    const SilenceCase& c = GetParam();
    const Channels sound = heard(c.values, c.view);
    const double enters = seconds_at(c.enters, c.view), leaves = seconds_at(c.leaves, c.view);
    const double fade = trace_sound::fade_seconds + 0.001;
    const double end = static_cast<double>(sound.left.size()) / rate;
    for (const std::vector<double>* channel : {&sound.left, &sound.right}) {
        EXPECT_EQ(loudest(*channel, 0, enters - 0.001), 0) << "silent before the curve comes in";
        EXPECT_EQ(loudest(*channel, leaves + fade, end), 0) << "silent once it has left";
    }
    EXPECT_GT(rms(sound.left, enters + fade, leaves - fade) + rms(sound.right, enters + fade, leaves - fade), 0.2);
}

INSTANTIATE_TEST_SUITE_P(AudioTrace, Silence, testing::ValuesIn(silence_cases), testing::PrintToStringParamName());

// Nothing to hear: the curve passes above the view, or it is no number anywhere.
TEST(AudioTrace, SilentThroughoutWhenTheCurveIsNeverInTheView)
{
    for (const Values& values : {Values{.a = 1, .c = 10}, Values{.a = nan}, Values{.a = 1, .b = nan}}) {
        const Channels sound = heard(values, {-4, 6, -4, 6});
        EXPECT_EQ(loudest(sound.left, 0, 3), 0);
        EXPECT_EQ(loudest(sound.right, 0, 3), 0);
    }
}

// --- The click and the chime ------------------------------------------------------------------------

// When a pitch is loudest between two times, in windows of 1024 frames, and how loud: there the
// chime's low partial and the click stand out from everything else.
struct Loudest {
    double seconds, power;
};

Loudest loudest_at_pitch(const Channels& sound, double frequency, double from = 0, double to = 3)
{
    static const Window window = hann_window(1024);
    Loudest best{nan, 0};
    const std::size_t end = std::min(sound.left.size(), frame_at(to));
    for (std::size_t start = frame_at(from); start + window.weights.size() <= end; start += 128) {
        const double power = power_at(sound.left, start, window, frequency) + power_at(sound.right, start, window, frequency);
        if (power > best.power)
            best = {static_cast<double>(start + window.weights.size() / 2) / rate, power};
    }
    return best;
}

TEST(AudioTrace, ChimeRingsAtTheVertexOnlyWhenItIsInTheView)
{
    // y = x² - 2x - 3: the vertex (1, -4) on the view's bottom edge, then below the view.
    const Values values{.a = 1, .b = -2, .c = -3};
    const Loudest shown = loudest_at_pitch(heard(values, {-4, 6, -4, 6}), trace_sound::chime_low_pitch);
    EXPECT_NEAR(shown.seconds, seconds_at(1, {-4, 6, -4, 6}), 0.02);
    const Loudest hidden = loudest_at_pitch(heard(values, {-4, 6, -3, 7}), trace_sound::chime_low_pitch);
    EXPECT_LT(hidden.power, shown.power / 100);
}

TEST(AudioTrace, ClickWhereTheCurveMeetsTheAxisOnlyWhenTheAxisIsInTheView)
{
    // y = -x² + 2x + 3 meets the axis at -1 and 3, its mirror image y = -x² - 2x + 3 at -3 and 1.
    const TracedView view{-4, 6, -5, 5};
    struct Meeting {
        Values values;
        double first, second;
    };
    for (const Meeting& m : {Meeting{{.a = -1, .b = 2, .c = 3}, -1, 3}, Meeting{{.a = -1, .b = -2, .c = 3}, -3, 1}}) {
        const Channels sound = heard(m.values, view);
        const double first = seconds_at(m.first, view), second = seconds_at(m.second, view);
        const double between = (first + second) / 2;
        EXPECT_NEAR(loudest_at_pitch(sound, trace_sound::click_pitch, 0, between).seconds, first, 0.01);
        EXPECT_NEAR(loudest_at_pitch(sound, trace_sound::click_pitch, between, 3).seconds, second, 0.01);
    }
    const Values values{.a = -1, .b = 2, .c = 3};
    const Loudest axis_hidden = loudest_at_pitch(heard(values, {-4, 6, 1, 11}), trace_sound::click_pitch);
    const Loudest axis_shown = loudest_at_pitch(heard(values, view), trace_sound::click_pitch);
    EXPECT_LT(axis_hidden.power, axis_shown.power / 100);
}

// --- The sound as a whole and its file --------------------------------------------------------------

TEST(AudioTrace, TheSameFigureAlwaysSoundsTheSame)
{
    const std::string first = wav_file_bytes(audio_trace(Values{.a = 1, .b = -2, .c = -3}, {-4, 6, -4, 6}));
    EXPECT_EQ(wav_file_bytes(audio_trace(Values{.a = 1, .b = -2, .c = -3}, {-4, 6, -4, 6})), first);
    EXPECT_NE(wav_file_bytes(audio_trace(Values{.a = 1, .b = -2, .c = -2}, {-4, 6, -4, 6})), first);
}

// Views and values no plot window shows still give a sound of the usual length, without a crash.
TEST(AudioTrace, OddViewsAndValuesGiveTheUsualLength)
{
    const std::size_t frames = frame_at(trace_sound::sweep_seconds + trace_sound::tail_seconds);
    struct Odd {
        Values values;
        TracedView view;
    };
    for (const Odd& odd : {Odd{{.a = 1}, {2, 2, -4, 6}}, Odd{{.a = 1}, {-4, 6, 3, 3}}, Odd{{.a = 1}, {6, -4, -4, 6}},
                           Odd{{.b = 1}, {-4, 6, -4, 6}}, Odd{{.a = 1e308, .b = -1e308}, {-30, 30, -30, 30}},
                           Odd{{.a = 1}, {-1e308, 1e308, -1e308, 1e308}}}) {
        EXPECT_EQ(audio_trace(odd.values, odd.view).frames(), frames);
    }
    // A view of no width is its one abscissa: y = 4 at x = 2, a steady tone for the whole sweep.
    const Channels steady = heard({.a = 1}, {2, 2, -4, 6});
    EXPECT_GT(rms(steady.left, 0.1, 0.5), 0.1);
    EXPECT_GT(rms(steady.right, sweep - 0.5, sweep - 0.1), 0.1);
}

std::string tag_at(const std::string& bytes, std::size_t offset)
{
    return bytes.substr(offset, 4);
}

TEST(WavFile, HeaderOfTheTrace)
{
    const StereoSound sound = audio_trace(Values{.a = 1}, {-4, 6, -4, 6});
    const std::string bytes = wav_file_bytes(sound);
    const std::uint32_t frames = frame_at(trace_sound::sweep_seconds + trace_sound::tail_seconds);
    ASSERT_EQ(bytes.size(), 44 + 4 * frames);
    EXPECT_EQ(tag_at(bytes, 0), "RIFF");
    EXPECT_EQ(u32_at(bytes, 4), 36 + 4 * frames);
    EXPECT_EQ(tag_at(bytes, 8), "WAVE");
    EXPECT_EQ(tag_at(bytes, 12), "fmt ");
    EXPECT_EQ(u32_at(bytes, 16), 16u);      // the PCM format chunk's size
    EXPECT_EQ(u16_at(bytes, 20), 1);        // PCM
    EXPECT_EQ(u16_at(bytes, 22), 2);        // channels
    EXPECT_EQ(u32_at(bytes, 24), 44100u);   // frames a second
    EXPECT_EQ(u32_at(bytes, 28), 176400u);  // bytes a second
    EXPECT_EQ(u16_at(bytes, 32), 4);        // bytes a frame
    EXPECT_EQ(u16_at(bytes, 34), 16);       // bits a sample
    EXPECT_EQ(tag_at(bytes, 36), "data");
    EXPECT_EQ(u32_at(bytes, 40), 4 * frames);
    const Channels read = decoded(bytes);
    for (std::size_t frame = 0; frame < frames; frame += 997) {
        EXPECT_EQ(std::lround(read.left[frame] * 32767), sound.samples[2 * frame]);
        EXPECT_EQ(std::lround(read.right[frame] * 32767), sound.samples[2 * frame + 1]);
    }
}

// Little-endian whatever the machine, the extremes and the sign included, left before right.
TEST(WavFile, SamplesAsLittleEndianFrames)
{
    const StereoSound sound{8000, {0, -1, 32767, -32768, 258, -2}};
    const std::string bytes = wav_file_bytes(sound);
    EXPECT_EQ(u32_at(bytes, 4), 36u + 12u);
    EXPECT_EQ(u32_at(bytes, 24), 8000u);
    EXPECT_EQ(u32_at(bytes, 28), 32000u);
    EXPECT_EQ(u32_at(bytes, 40), 12u);
    const std::string data = bytes.substr(44);
    EXPECT_EQ(data, std::string("\x00\x00\xFF\xFF\xFF\x7F\x00\x80\x02\x01\xFE\xFF", 12));
}

// A sample without its partner on the right is no frame and is not written.
TEST(WavFile, OnlyWholeFrames)
{
    const std::string bytes = wav_file_bytes(StereoSound{44100, {1, 2, 3}});
    EXPECT_EQ(bytes.size(), 48u);
    EXPECT_EQ(u32_at(bytes, 40), 4u);
}

} // namespace
} // namespace orvik
