#pragma once
#include "analysis/coefficient_set.h"
#include "sound/stereo_sound.h"

namespace orvik {

// The part of the plane the figure shows: x from xl (left) to xr (right), y from yb (bottom) to yt
// (top), as the sliders set them.
struct TracedView {
    double xl, xr;
    double yb, yt;
};

// The curve y = a·x² + b·x + c of the values heard across the view, as a stereo sound of about three
// seconds (the numbers are in sound/audio_trace_numbers.h):
// - a tone sweeps the view's x range from left to right in time, panned from the left channel to the
//   right with equal power;
// - its pitch follows y up and down the view's y range, so a rising curve is a rising pitch;
// - a soft noise sounds under the tone while y < 0;
// - where the curve is outside the view there is silence, faded in and out;
// - a click marks where the curve meets the x axis, and a chime its vertex, each when in the view.
// The same values and view always give the same samples. Values whose curve is no number there are
// silent; a view of no width is heard as its one abscissa for the whole sweep, without click or chime.
StereoSound audio_trace(const CoefficientSet& values, const TracedView& view);

} // namespace orvik
