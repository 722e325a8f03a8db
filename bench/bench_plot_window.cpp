// The plot window as a user meets it: opening from the values, a replot, a slider change and a radio
// click, each until its picture is on the window. Run them at device pixel ratio 2 with
// QT_SCALE_FACTOR=2 in the environment; the "ratio" counter says which one a run had.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "bench/frame.h"
#include "bench/worked_example.h"
#include "figure/figure.h"
#include "plot/plot_window.h"
#include "figure/radio_group.h"
#include "figure/slider.h"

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

// The radio groups in the order they are built: Graph, Ambient, To1, To2, Tp1, Tp2.
QList<RadioGroup*> groups_of(PlotWindow* w)
{
    return figure_of(w)->findChildren<RadioGroup*>(Qt::FindDirectChildrenOnly);
}

// Until the platform has put the new window on its screen: only then does a paint reach its pixels.
// A platform that never does is given up on after a few seconds.
void wait_until_exposed(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
}

// A plot window of the worked example, on the screen.
PlotWindow* open_exposed()
{
    PlotWindow* w = PlotWindow::open(worked_example());
    wait_until_exposed(w->window());
    return w;
}

void click(Figure* fig, QPointF pixel)
{
    QTest::mousePress(fig, Qt::LeftButton, {}, pixel.toPoint());
    QTest::mouseRelease(fig, Qt::LeftButton, {}, pixel.toPoint());
}

void report_ratio(benchmark::State& state, Figure* fig)
{
    state.counters["ratio"] = fig->devicePixelRatioF();
}

void BM_open_plot_window(benchmark::State& state)
{
    for (auto _ : state) {
        PlotWindow* w = open_exposed();
        show_frame(figure_of(w));   // complete means on the window once
        state.PauseTiming();
        report_ratio(state, figure_of(w));
        delete w->window();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_open_plot_window)->Unit(benchmark::kMillisecond);

// Everything drawn anew and put on the window: what a resize or an uncovered window costs.
void BM_replot(benchmark::State& state)
{
    PlotWindow* w = open_exposed();
    Figure* fig = figure_of(w);
    show_frame(fig);
    for (auto _ : state)
        fig->replot(QCustomPlot::rpImmediateRefresh);
    report_ratio(state, fig);
    delete w->window();
}
BENCHMARK(BM_replot)->Unit(benchmark::kMillisecond);

// One slider change at X scale 5: the parabola, six tangent lines and the shown derivative through
// 500 samples each, until the new picture of the 700×700 window is on it.
void BM_update_500(benchmark::State& state)
{
    PlotWindow* w = open_exposed();
    Figure* fig = figure_of(w);
    const QList<Slider*> sliders = sliders_of(w);
    sliders[2]->set_value(5);
    QTest::keyClick(fig, 'q');
    show_frame(fig);
    double start = -25;
    for (auto _ : state) {
        start = start == -25 ? -24.5 : -25;
        sliders[0]->set_value(start);
        show_frame(fig);
    }
    state.counters["curves"] = static_cast<double>(fig->plottableCount());
    report_ratio(state, fig);
    delete w->window();
}
BENCHMARK(BM_update_500)->Unit(benchmark::kMillisecond);

// A click on a colour of the Graph group after a slider change at X scale 5: the group's new mark
// and four more curves, until the picture is on the window. The slider change between two clicks,
// which takes the extra curves away again, is not timed.
void BM_radio_click(benchmark::State& state)
{
    PlotWindow* w = open_exposed();
    Figure* fig = figure_of(w);
    const QList<Slider*> sliders = sliders_of(w);
    RadioGroup* graph = groups_of(w)[0];
    sliders[2]->set_value(5);
    QTest::keyClick(fig, 'q');
    show_frame(fig);
    const QPointF red = graph->pixel_for("red");
    const QPointF blue = graph->pixel_for("blue");
    bool to_red = true;
    double start = -25;
    for (auto _ : state) {
        state.PauseTiming();
        start = start == -25 ? -24.5 : -25;
        sliders[0]->set_value(start);
        show_frame(fig);
        state.ResumeTiming();
        click(fig, to_red ? red : blue);
        show_frame(fig);
        to_red = !to_red;
    }
    report_ratio(state, fig);
    delete w->window();
}
BENCHMARK(BM_radio_click)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
