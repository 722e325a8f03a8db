#pragma once
// The part of the plane the main area shows, as the four sliders of the control panel set it.

namespace orvik {

struct View {
    double xl, xr;   // the x axis from left to right
    double yb, yt;   // the y axis from bottom to top
    int samples;     // how many abscissas, ends included, the curves are drawn through
};

// X Range is the left end of the x axis and X Exp/Comp the width in tens of units; Y Range and
// Y Exp/Comp are the same for the y axis. The curves keep 80 samples up to a width of 12 units and
// about ten per unit beyond, so that a wide view stays smooth.
View view_of_sliders(double x_range, double x_scale, double y_range, double y_scale);

} // namespace orvik
