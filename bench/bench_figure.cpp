// Replotting a figure shaped like a plot window: the main area with its title, grid, axis lines and
// arrowheads, four sliders and six radio groups.
#include "figure/area.h"
#include "figure/figure.h"
#include "figure/radio_group.h"
#include "figure/slider.h"
#include "media/figure_media.h"
#include "media/png_bytes.h"
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace orvik {
namespace {

const QString bench_title =
    " $y=$$x^2$-2$x$-3     $Dy=$2x - 2     V(1.00;-4.00)     F(1.00;-3.75)     $asse$  $x=$1.00     $dir$  "
    "$y=$-4.25 \n $To1:$  $y=$4.00$x$-12.00     $To2:$  $y=$-4.00$x$-4.00 \n $Tp1(1):$  $y=$-2.00$x$-3.00     "
    "$Tp1(2):$  $y=$2.00$x$-7.00     $Tp2(1):$  $y=$-4.00$x$-4.00     $Tp2(2):$  $y=$0.00$x$-4.00 ";

struct BenchFigure {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    Figure* fig;
    Area* ax;

    BenchFigure()
    {
        root->resize(700, 700);
        fig = new Figure(root.get());
        root->show();
        ax = fig->add_area({0.125, 0.2, 0.725, 0.62});
        ax->set_unit_ticks();
        ax->set_view(-4, 6, -4, 6);
        ax->set_grid_dotted();
        ax->set_title(bench_title);
        ax->set_axis_lines_at_zero();
        new Slider(fig, {0.12, 0.14, 0.6, 0.03}, Qt::Horizontal, -30, 30, -4, "#a00");
        new Slider(fig, {0.08, 0.3, 0.0225, 0.5}, Qt::Vertical, -30, 30, -4, "#a00");
        new Slider(fig, {0.12, 0.09, 0.6, 0.03}, Qt::Horizontal, 0, 5, 1, "#00a");
        new Slider(fig, {0.025, 0.3, 0.0225, 0.5}, Qt::Vertical, 0, 5, 1, "#00a");
        const QStringList colours{"blue", "red", "yellow", "green"};
        new RadioGroup(fig, {0.88, 0.71, 0.1, 0.15}, colours, "#f4f4f4");
        new RadioGroup(fig, {0.88, 0.88, 0.1, 0.1}, {"White", "Dark"}, "#f4f4f4");
        for (double bottom : {0.54, 0.37, 0.2, 0.03})
            new RadioGroup(fig, {0.88, bottom, 0.1, 0.15}, colours, "#f4f4f4");
    }

    // Seven lines and a parabola over `n` samples from xl to xr, then the arrowheads when asked.
    void draw_curves(double xl, double xr, int n, bool arrowheads)
    {
        std::vector<double> xs(static_cast<std::size_t>(n)), parabola(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            xs[i] = xl + static_cast<double>(i) * (xr - xl) / (n - 1);
            parabola[i] = xs[i] * xs[i] - 2 * xs[i] - 3;
        }
        for (double slope : {4.0, -4.0, -2.0, 2.0, -4.0, 0.0, 2.5}) {
            std::vector<double> line(xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i)
                line[i] = slope * (xs[i] - 1) - 4;
            ax->plot(xs, line, {"green", 1});
        }
        ax->plot(xs, parabola, {"blue"});
        if (arrowheads) {
            ax->arrowhead_right("black");
            ax->arrowhead_up("black");
        }
    }
};

void BM_replot_figure(benchmark::State& state)
{
    BenchFigure b;
    b.draw_curves(-4, 6, 50, true);   // nine curves, as a window with every tangent shows at opening
    b.fig->replot();
    for (auto _ : state)
        b.fig->replot();
}
BENCHMARK(BM_replot_figure)->Unit(benchmark::kMillisecond);

// What a slider change costs the figure: every curve replaced by eight of 500 samples, then a replot.
void BM_update_and_replot_figure(benchmark::State& state)
{
    BenchFigure b;
    b.fig->replot();
    double shift = 0;
    for (auto _ : state) {
        shift = shift > 10 ? 0 : shift + 0.1;
        b.ax->remove_curves();
        b.ax->set_view(-30 + shift, 20 + shift, -4, 6);
        b.draw_curves(-30 + shift, 20 + shift, 500, false);
        b.fig->replot();
    }
}
BENCHMARK(BM_update_and_replot_figure)->Unit(benchmark::kMillisecond);

// The figure of a plot window as the PNG a save or an export writes: the image painted
// (`BM_figure_image`), then its PNG bytes (`BM_png_bytes`).
void BM_figure_image(benchmark::State& state)
{
    BenchFigure f;
    f.draw_curves(-4, 6, 50, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(figure_image(*f.fig));
}
BENCHMARK(BM_figure_image)->Unit(benchmark::kMillisecond);

void BM_png_bytes(benchmark::State& state)
{
    BenchFigure f;
    f.draw_curves(-4, 6, 50, true);
    const QImage image = figure_image(*f.fig);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = static_cast<std::size_t>(png_bytes(image).size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_png_bytes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace orvik
