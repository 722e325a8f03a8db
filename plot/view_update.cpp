// The view update: every slider change draws the whole picture again for the view the four
// sliders describe.
#include "figure/hover_cursor.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "analysis/sampling.h"
#include "figure/slider.h"
#include "plot/view.h"
#include "plot/notable_points.h"
#include "plot/problem_drawing.h"
#include "plot/window_keys.h"

namespace orvik {

void PlotWindow::update(double)
{
    ax->remove_curves();
    derder = nullptr;

    const View view = view_of_sliders(x_slider->value(), xce_slider->value(), y_slider->value(), yce_slider->value());
    xl = view.xl;
    xr = view.xr;

    const std::vector<double> samples = even_sampling(xl, xr, view.samples);
    const std::vector<double> values = line_values(samples, &ParabolaAnalysis::parabola_at);
    const std::vector<double> slopes = numerical_derivative(samples, values);

    ax->set_view(view.xl, view.xr, view.yb, view.yt);
    Curve* parabola = ax->plot(samples, values, CurveStyle{col, curve_width});
    parabola->set_function(line_function(&ParabolaAnalysis::parabola_at));
    HoverCursor* cursor = attach_hover_cursor(fig, ax, parabola, {cursor_notes_key, cursor_follow_key});
    // After the cursor's own answer to the key, which it was connected for first.
    QObject::connect(fig, &Figure::key_pressed, cursor,
                     [this, cursor](const FigureEvent& e) { tell_cursor(e, *cursor); });
    draw_tangents(samples);
    if (problem_drawing)
        problem_drawing->draw();
    notable->draw();
    trtr = 1;
    if (tr == 1)
        derder = ax->plot(samples, slopes, CurveStyle{col, curve_width, true});
}

} // namespace orvik
