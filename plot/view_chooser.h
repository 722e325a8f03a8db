#pragma once
#include "plot/view_choice.h"

namespace orvik {

class RadioGroup;
class Slider;

// Sets a view chosen ahead through the window's own controls, as clicks on them would, so the
// window's handlers draw it.
class ViewChooser {
public:
    ViewChooser(Slider& x_range_, Slider& x_scale_, Slider& y_range_, Slider& y_scale_, RadioGroup& ambient_)
        : x_range(x_range_), x_scale(x_scale_), y_range(y_range_), y_scale(y_scale_), ambient(ambient_)
    {
    }

    // Moves each given slider to its value, then chooses "Dark" in "Ambient" when asked.
    void choose(const ViewChoice& choice);

private:
    Slider& x_range;
    Slider& x_scale;
    Slider& y_range;
    Slider& y_scale;
    RadioGroup& ambient;
};

} // namespace orvik
