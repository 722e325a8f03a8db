// Colour and ambient choices: a family of curves drawn again over the current x range in its new
// colour, over a white copy, without removing the old curves.
#include <stdexcept>

#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "analysis/sampling.h"

namespace orvik {

namespace {
constexpr int colour_samples = 50;
}

const std::vector<PlotWindow::TangentFamily>& PlotWindow::tangent_families()
{
    static const std::vector<TangentFamily> families = {
        {.family = CurveFamily::to1,
         .colour = &PlotWindow::col_t1,
         .present = [](const ParabolaAnalysis& a) { return a.coef.Xo1.has_value(); },
         .lines = {&ParabolaAnalysis::to1_at}},
        {.family = CurveFamily::to2,
         .colour = &PlotWindow::col_t2,
         .present = [](const ParabolaAnalysis& a) { return a.coef.Xo2.has_value(); },
         .lines = {&ParabolaAnalysis::to2_at}},
        {.family = CurveFamily::tp1,
         .colour = &PlotWindow::col_p,
         .present = [](const ParabolaAnalysis& a) { return a.has_tp1; },
         .lines = {&ParabolaAnalysis::tp1_1_at, &ParabolaAnalysis::tp1_2_at}},
        {.family = CurveFamily::tp2,
         .colour = &PlotWindow::col_p2,
         .present = [](const ParabolaAnalysis& a) { return a.has_tp2; },
         .lines = {&ParabolaAnalysis::tp2_1_at, &ParabolaAnalysis::tp2_2_at}},
    };
    return families;
}

const PlotWindow::TangentFamily& PlotWindow::tangent_family(CurveFamily family)
{
    for (const TangentFamily& f : tangent_families())
        if (f.family == family)
            return f;
    throw std::logic_error("not a tangent family");
}

PlotWindow::ColourField PlotWindow::colour_field(CurveFamily family)
{
    if (family == CurveFamily::parabola)
        return &PlotWindow::col;
    return tangent_family(family).colour;
}

void PlotWindow::colorfunc(const QString& colour)
{
    recolour(CurveFamily::parabola, colour);
}

void PlotWindow::color_t1(const QString& colour)
{
    recolour(CurveFamily::to1, colour);
}

void PlotWindow::color_t2(const QString& colour)
{
    recolour(CurveFamily::to2, colour);
}

void PlotWindow::color_tp1(const QString& colour)
{
    recolour(CurveFamily::tp1, colour);
}

void PlotWindow::color_tp2(const QString& colour)
{
    recolour(CurveFamily::tp2, colour);
}

// The family takes the colour for every later drawing; its curves are drawn again now when these
// values have them.
void PlotWindow::recolour(CurveFamily family, const QString& colour)
{
    this->*colour_field(family) = colour;
    if (family == CurveFamily::parabola) {
        draw_parabola_white_then();
    } else {
        const TangentFamily& f = tangent_family(family);
        if (!f.present(analysis))
            return;
        draw_white_then(f.lines, colour);
    }
    fig->redraw(ax);
}

// The parabola and its derivative, dashed, each over a white copy.
void PlotWindow::draw_parabola_white_then()
{
    const std::vector<double> xs = even_sampling(xl, xr, colour_samples);
    const std::vector<double> ys = line_values(xs, &ParabolaAnalysis::parabola_at);
    ax->plot(xs, ys, CurveStyle{"white", curve_width});
    ax->plot(xs, ys, CurveStyle{col, curve_width});
    const std::vector<double> slopes = numerical_derivative(xs, ys);
    ax->plot(xs, slopes, CurveStyle{"white", curve_width, true});
    ax->plot(xs, slopes, CurveStyle{col, curve_width, true});
}

// Every line in white first, then every line in the colour, so each coloured line lies over its
// white copy.
void PlotWindow::draw_white_then(const std::vector<LineFunction>& lines, const QString& colour)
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
