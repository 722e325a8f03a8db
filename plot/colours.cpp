// Colour and ambient choices: a family of curves drawn again over the current x range in its new
// colour, over a white copy, without removing the old curves.
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "analysis/sampling.h"

namespace orvik {

namespace {
constexpr int colour_samples = 50;
}

void PlotWindow::colorfunc(const QString& colour)
{
    col = colour;
    const std::vector<double> xs = even_sampling(xl, xr, colour_samples);
    const std::vector<double> ys = line_values(xs, &ParabolaAnalysis::parabola_at);
    ax->plot(xs, ys, CurveStyle{"white", curve_width});
    ax->plot(xs, ys, CurveStyle{col, curve_width});
    const std::vector<double> slopes = numerical_derivative(xs, ys);
    ax->plot(xs, slopes, CurveStyle{"white", curve_width, true});
    ax->plot(xs, slopes, CurveStyle{col, curve_width, true});
    fig->redraw(ax);
}

void PlotWindow::color_t1(const QString& colour)
{
    col_t1 = colour;
    if (!analysis.coef.Xo1)
        return;
    draw_white_then({&ParabolaAnalysis::to1_at}, col_t1);
    fig->redraw(ax);
}

void PlotWindow::color_t2(const QString& colour)
{
    col_t2 = colour;
    if (!analysis.coef.Xo2)
        return;
    draw_white_then({&ParabolaAnalysis::to2_at}, col_t2);
    fig->redraw(ax);
}

void PlotWindow::color_tp1(const QString& colour)
{
    col_p = colour;
    if (!analysis.has_tp1)
        return;
    draw_white_then({&ParabolaAnalysis::tp1_1_at, &ParabolaAnalysis::tp1_2_at}, col_p);
    fig->redraw(ax);
}

void PlotWindow::color_tp2(const QString& colour)
{
    col_p2 = colour;
    if (!analysis.has_tp2)
        return;
    draw_white_then({&ParabolaAnalysis::tp2_1_at, &ParabolaAnalysis::tp2_2_at}, col_p2);
    fig->redraw(ax);
}

// Every line in white first, then every line in the colour, so each coloured line lies over its
// white copy.
void PlotWindow::draw_white_then(std::initializer_list<LineFunction> lines, const QString& colour)
{
    const std::vector<double> xs = even_sampling(xl, xr, colour_samples);
    for (LineFunction line : lines)
        draw_line(xs, line, "white");
    for (LineFunction line : lines)
        draw_line(xs, line, colour);
}

void PlotWindow::colorfunc2(const QString& label)
{
    if (label == "White") {
        ax->set_background("white");
        ax->set_tick_colour("black");
        ax->set_frame_colours("black");
        draw_arrowheads("black");
    } else if (label == "Dark") {
        ax->set_background("black");
        ax->set_tick_colour("white");
        ax->set_frame_colours("red");
        draw_arrowheads("red");
    } else {
        return;
    }
    fig->redraw(ax);
}

} // namespace orvik
