#include "sound/audio_trace.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/audio_trace_numbers.h"

// The sound is made in one pass, frame by frame: the sweep's tone and noise, and any click or chime
// ringing at that frame, go straight into PCM. No buffer to mix in first keeps the memory to fill, and
// so the time to make the sound, small.
namespace orvik {

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr double quarter_turn = two_pi / 4;

constexpr std::size_t frames_of(double seconds)
{
    return static_cast<std::size_t>(seconds * trace_sound::sample_rate + 0.5);
}

constexpr std::size_t sweep_frames = frames_of(trace_sound::sweep_seconds);
constexpr std::size_t sound_frames = sweep_frames + frames_of(trace_sound::tail_seconds);
constexpr std::size_t fade_frames = frames_of(trace_sound::fade_seconds);

// The curve, evaluated as the figure samples it.
struct Quadratic {
    double a, b, c;

    double at(double x) const { return ((a * (x * x)) + (b * x)) + c; }
};

// How far along the sweep a frame is: 0 at the view's left edge, 1 at its right.
double place_of_frame(std::size_t frame)
{
    return static_cast<double>(frame) / static_cast<double>(sweep_frames - 1);
}

// How far along the sweep an abscissa is heard; not a number for a view of no width.
double place_of_abscissa(double x, const TracedView& view)
{
    return (x - view.xl) / (view.xr - view.xl);
}

bool on_sweep(double place)
{
    return place >= 0 && place <= 1;
}

bool in_height(double y, const TracedView& view)
{
    return y >= view.yb && y <= view.yt;
}

// Where y stands in the view's height, 0 at the bottom and 1 at the top; outside the view the edge it
// left by, so that a tone fading out there keeps the pitch it had.
double height_fraction(double y, const TracedView& view)
{
    if (!(y > view.yb))
        return 0;
    if (!(y < view.yt))
        return 1;
    return (y - view.yb) / (view.yt - view.yb);
}

// Equal-power panning: the gains of the two channels square to 1 together, so a sound keeps its
// loudness from all left (place 0) to all right (place 1).
struct Pan {
    double left, right;
};

Pan pan_at(double place)
{
    return {std::cos(place * quarter_turn), std::sin(place * quarter_turn)};
}

// The sweep's gains frame after frame. The angle grows by the same step each frame, so each frame's
// gains are the last ones turned by that one small angle: no cosine and sine to work out every frame.
class PanSweep {
public:
    Pan next()
    {
        const Pan now = pan_;
        pan_ = {now.left * turn_.left - now.right * turn_.right, now.right * turn_.left + now.left * turn_.right};
        return now;
    }

private:
    Pan pan_ = pan_at(0);
    Pan turn_ = pan_at(place_of_frame(1));
};

struct StereoValue {
    double left = 0, right = 0;

    void add(double value, const Pan& pan)
    {
        left += value * pan.left;
        right += value * pan.right;
    }
};

// A gain moving towards 1 (on) or 0 (off) by one fade's worth a frame, so that sounds start and stop
// without a click.
class Fade {
public:
    double next(bool on)
    {
        const double step = 1.0 / static_cast<double>(fade_frames);
        gain_ = on ? std::min(1.0, gain_ + step) : std::max(0.0, gain_ - step);
        return gain_;
    }

private:
    double gain_ = 0;
};

// White noise from a fixed start (xorshift, 32 bits), uniform between -1 and 1.
class Noise {
public:
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = trace_sound::noise_seed;
};

// A sine whose pitch may change every frame without a jump in its wave.
class Oscillator {
public:
    double next(double pitch)
    {
        const double value = std::sin(phase_);
        phase_ += two_pi * pitch / trace_sound::sample_rate;
        if (phase_ >= two_pi)
            phase_ -= two_pi;
        return value;
    }

private:
    double phase_ = 0;
};

// The tone following the curve and the noise under it, frame by frame along the sweep. Both are faded
// out before the sweep ends.
class Sweep {
public:
    Sweep(const Quadratic& curve, const TracedView& view) : curve_(curve), view_(view) {}

    double next(std::size_t frame)
    {
        const double y = curve_.at(view_.xl + (view_.xr - view_.xl) * place_of_frame(frame));
        const bool shown = in_height(y, view_) && frame + fade_frames < sweep_frames;
        const double pitch = trace_sound::lowest_pitch * std::exp2(octaves_ * height_fraction(y, view_));
        return trace_sound::tone_level * tone_gain_.next(shown) * tone_.next(pitch)
               + trace_sound::noise_level * noise_gain_.next(shown && y < 0) * noise_.next();
    }

private:
    Quadratic curve_;
    TracedView view_;
    double octaves_ = std::log2(trace_sound::highest_pitch / trace_sound::lowest_pitch);
    Oscillator tone_;
    Noise noise_;
    Fade tone_gain_, noise_gain_;
};

// A sound that starts at once and dies away: sine partials under one envelope.
struct Ring {
    double pitches[2];
    double levels[2];
    double attack_seconds, decay_seconds, seconds;
};

const Ring click_ring{
    {trace_sound::click_pitch, 0},
    {trace_sound::click_level, 0},
    0,
    trace_sound::click_decay_seconds,
    trace_sound::click_seconds,
};

const Ring chime_ring{
    {trace_sound::chime_low_pitch, trace_sound::chime_high_pitch},
    {trace_sound::chime_low_level, trace_sound::chime_high_level},
    trace_sound::chime_attack_seconds,
    trace_sound::chime_decay_seconds,
    trace_sound::chime_seconds,
};

double ring_envelope(const Ring& ring, double time)
{
    const double attack = ring.attack_seconds > 0 ? std::min(1.0, time / ring.attack_seconds) : 1.0;
    const double release = std::min(1.0, (ring.seconds - time) / trace_sound::ring_release_seconds);
    return attack * release * std::exp(-time / ring.decay_seconds);
}

// A ring struck where the sweep reaches a place, and heard from there.
struct Strike {
    const Ring* ring;
    std::size_t start;
    Pan pan;

    bool rings_at(std::size_t frame) const { return frame >= start && frame - start < frames_of(ring->seconds); }

    double value_at(std::size_t frame) const
    {
        const double time = static_cast<double>(frame - start) / trace_sound::sample_rate;
        double value = 0;
        for (int partial = 0; partial < 2; ++partial)
            value += ring->levels[partial] * std::sin(two_pi * ring->pitches[partial] * time);
        return value * ring_envelope(*ring, time);
    }
};

Strike strike_at(const Ring& ring, double place)
{
    return {&ring, static_cast<std::size_t>(std::lround(place * static_cast<double>(sweep_frames - 1))), pan_at(place)};
}

// The abscissas where the curve meets the x axis, a touching root once. A straight line (a = 0) has
// one, unless it is level.
std::vector<double> axis_meetings(const Quadratic& curve)
{
    if (curve.a == 0)
        return curve.b == 0 ? std::vector<double>{} : std::vector<double>{-curve.c / curve.b};
    const double delta = curve.b * curve.b - 4 * curve.a * curve.c;
    if (!(delta >= 0))
        return {};
    // The root farther from zero first, the other from the product of the roots: no cancellation.
    const double q = -0.5 * (curve.b + std::copysign(std::sqrt(delta), curve.b));
    if (q == 0)
        return {0.0};
    const double far = q / curve.a, near = curve.c / q;
    return far == near ? std::vector<double>{far} : std::vector<double>{far, near};
}

// A click where the curve meets the x axis and a chime at its vertex, each only where it is shown.
std::vector<Strike> strikes_of(const Quadratic& curve, const TracedView& view)
{
    std::vector<Strike> strikes;
    if (in_height(0, view)) {
        for (const double x : axis_meetings(curve)) {
            if (on_sweep(place_of_abscissa(x, view)))
                strikes.push_back(strike_at(click_ring, place_of_abscissa(x, view)));
        }
    }
    if (curve.a != 0) {
        const double vx = -curve.b / (2 * curve.a);
        if (on_sweep(place_of_abscissa(vx, view)) && in_height(curve.at(vx), view))
            strikes.push_back(strike_at(chime_ring, place_of_abscissa(vx, view)));
    }
    return strikes;
}

std::int16_t pcm_sample(double value)
{
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
}

} // namespace

StereoSound audio_trace(const CoefficientSet& values, const TracedView& view)
{
    const Quadratic curve{values.a, values.b, values.c};
    const std::vector<Strike> strikes = strikes_of(curve, view);
    Sweep sweep(curve, view);
    PanSweep pan;
    StereoSound sound{trace_sound::sample_rate, {}};
    sound.samples.reserve(2 * sound_frames);
    for (std::size_t frame = 0; frame < sound_frames; ++frame) {
        StereoValue value;
        if (frame < sweep_frames)
            value.add(sweep.next(frame), pan.next());
        for (const Strike& strike : strikes) {
            if (strike.rings_at(frame))
                value.add(strike.value_at(frame), strike.pan);
        }
        sound.samples.push_back(pcm_sample(value.left));
        sound.samples.push_back(pcm_sample(value.right));
    }
    return sound;
}

} // namespace orvik
