// The plot window as a user meets it: opening from the values, a replot, and a slider change.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/worked_example.h"
#include "plot/figure.h"
#include "plot/plot_window.h"
#include "plot/slider.h"

namespace orvik {
namespace {

Figure* figure_of(PlotWindow* w)
{
    return w->window()->findChild<Figure*>();
}

// The sliders in the order they are built: X range, Y range, X scale, Y scale.
QList<Slider*> sliders_of(PlotWindow* w)
{
    return figure_of(w)->findChildren<Slider*>(Qt::FindDirectChildrenOnly);
}

void BM_open_plot_window(benchmark::State& state)
{
    for (auto _ : state) {
        PlotWindow* w = PlotWindow::open(worked_example());
        figure_of(w)->replot();   // complete means drawn once
        state.PauseTiming();
        delete w->window();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_plot_window)->Unit(benchmark::kMillisecond);

void BM_replot(benchmark::State& state)
{
    PlotWindow* w = PlotWindow::open(worked_example());
    Figure* fig = figure_of(w);
    fig->replot();
    for (auto _ : state)
        fig->replot();
    delete w->window();
}
BENCHMARK(BM_replot)->Unit(benchmark::kMillisecond);

// One slider change at X scale 5: the parabola, six tangent lines and the shown derivative through
// 500 samples each, then the replot of the 700×700 figure.
void BM_update_500(benchmark::State& state)
{
    PlotWindow* w = PlotWindow::open(worked_example());
    Figure* fig = figure_of(w);
    const QList<Slider*> sliders = sliders_of(w);
    sliders[2]->set_value(5);
    QTest::keyClick(fig, 'q');
    double start = -25;
    for (auto _ : state) {
        start = start == -25 ? -24.5 : -25;
        sliders[0]->set_value(start);
        fig->replot();
    }
    state.counters["curves"] = static_cast<double>(fig->plottableCount());
    delete w->window();
}
BENCHMARK(BM_update_500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
