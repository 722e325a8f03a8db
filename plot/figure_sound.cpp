// The figure heard: the audio trace of the parabola across the view, played and stopped by key "h".
#include "sound/audio_trace.h"
#include "figure/slider.h"
#include "plot/plot_window.h"
#include "plot/view.h"

namespace orvik {

StereoSound PlotWindow::sound() const
{
    // The sliders hold the opening view until the first change, so no other case is needed.
    const View view = view_of_sliders(x_slider->value(), xce_slider->value(), y_slider->value(), yce_slider->value());
    return audio_trace(analysis.coef, TracedView{view.xl, view.xr, view.yb, view.yt});
}

void PlotWindow::hear(const FigureEvent& event)
{
    // A key held down repeats: the sound would start and stop over and over under the finger.
    if (event.key != "h" || event.repeated)
        return;
    if (sound_player.playing())
        sound_player.stop();
    else
        sound_player.play(sound());
}

} // namespace orvik
