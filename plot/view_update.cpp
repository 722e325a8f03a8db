// The view update: every slider change draws the whole picture again for the view the four
// sliders describe.
#include <cmath>

#include "figure/hover_cursor.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "figure/sampling.h"
#include "figure/slider.h"

namespace orvik {

namespace {

// About ten samples per unit of x once the range is wider than 12 units.
int sample_count(double xce)
{
    if (xce > 1.2)
        return static_cast<int>(std::floor(10 * xce)) * 10;
    return 80;
}

} // namespace

void PlotWindow::update(double)
{
    ax->remove_curves();
    derder = nullptr;

    const double xpos = x_slider->value();
    const double ypos = y_slider->value();
    const double xce = xce_slider->value();
    const double yce = yce_slider->value();

    xl = xpos;
    xr = xpos + 10 * xce;
    const double yb = ypos;
    const double yt = ypos + 10 * yce;

    const int steps = sample_count(xce);
    const std::vector<double> samples = even_sampling(xl, xr, steps);
    const std::vector<double> values = line_values(samples, &ParabolaAnalysis::parabola_at);
    const std::vector<double> slopes = numerical_derivative(samples, values);

    ax->set_view(xl, xr, yb, yt);
    Curve* parabola = ax->plot(samples, values, CurveStyle{col, curve_width});
    attach_hover_cursor(fig, ax, parabola);
    draw_tangents(samples);
    trtr = 1;
    if (tr == 1)
        derder = ax->plot(samples, slopes, CurveStyle{col, curve_width, true});
}

} // namespace orvik
