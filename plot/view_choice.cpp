// A view chosen ahead, as the controls would choose it.
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "figure/radio_group.h"
#include "figure/slider.h"

namespace orvik {

void PlotWindow::choose_view(const ViewChoice& choice)
{
    const std::pair<Slider*, std::optional<double>> moves[] = {
        {x_slider, choice.x_range}, {xce_slider, choice.x_scale}, {y_slider, choice.y_range}, {yce_slider, choice.y_scale}};
    for (const auto& [slider, value] : moves) {
        if (value)
            slider->set_value(*value);
    }
    // After the sliders, so the arrowheads a slider change takes away come back in the dark colours.
    if (choice.dark)
        bg_button->choose("Dark");
}

} // namespace orvik
