#pragma once
// How the audio trace of a figure sounds. Chosen so that a listener tells a valley from a hill by the
// pitch's turn, hears where the vertex lies by its chime, and where the curve goes below the x axis
// by the noise under the tone.

namespace orvik::trace_sound {

inline constexpr int sample_rate = 44100;  // frames a second

// The tone crosses the view from its left edge to its right in sweep_seconds; the tail leaves room
// for a chime or a click near the right edge to ring out. About 3 seconds in all.
inline constexpr double sweep_seconds = 2.6;
inline constexpr double tail_seconds = 0.4;

// The bottom of the view sounds at lowest_pitch and the top at highest_pitch, the heights between
// on an exponential scale: equal steps up the view are equal musical steps (three octaves here).
inline constexpr double lowest_pitch = 200;    // hertz
inline constexpr double highest_pitch = 1600;  // hertz

// Levels as fractions of full scale. All of them together stay below full scale, so nothing clips.
inline constexpr double tone_level = 0.4;
inline constexpr double noise_level = 0.06;  // about 18 dB under the tone: heard, never masking it

// The tone and the noise start and stop over this time, so that no edge clicks.
inline constexpr double fade_seconds = 0.01;

// The click where the curve meets the x axis: a tick of high pitch, gone in a few milliseconds.
inline constexpr double click_pitch = 4000;  // hertz
inline constexpr double click_level = 0.3;
inline constexpr double click_decay_seconds = 0.0008;
inline constexpr double click_seconds = 0.008;

// The chime at the vertex: two bell partials a fifth apart (C7 and G7), above the tone's range, that
// ring for a moment after a soft attack.
inline constexpr double chime_low_pitch = 2093;   // hertz
inline constexpr double chime_high_pitch = 3136;  // hertz
inline constexpr double chime_low_level = 0.12;
inline constexpr double chime_high_level = 0.08;
inline constexpr double chime_attack_seconds = 0.003;
inline constexpr double chime_decay_seconds = 0.12;
inline constexpr double chime_seconds = 0.4;

// Both the chime and the click end with a short release, so their ends do not click either.
inline constexpr double ring_release_seconds = 0.002;

// The noise's generator starts from the same state every time: the same figure always sounds the same.
inline constexpr unsigned noise_seed = 0x2545F491u;

} // namespace orvik::trace_sound
