// A view chosen ahead, as the controls would choose it.
#include "plot/view_chooser.h"

#include <utility>

#include "figure/radio_group.h"
#include "figure/slider.h"

namespace orvik {

void ViewChooser::choose(const ViewChoice& choice)
{
    const std::pair<Slider&, std::optional<double>> moves[] = {
        {x_range, choice.x_range}, {x_scale, choice.x_scale}, {y_range, choice.y_range}, {y_scale, choice.y_scale}};
    for (const auto& [slider, value] : moves) {
        if (value)
            slider.set_value(*value);
    }
    // After the sliders, so the arrowheads a slider change takes away come back in the dark colours.
    if (choice.dark)
        ambient.choose("Dark");
}

} // namespace orvik
