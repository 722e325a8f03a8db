// The explore window's step: a slider of a, b or c moved by one key step, until the new parabola,
// its marks and the title's line are on the 700×760 window.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "analysis/explore_texts.h"
#include "app/explore_window.h"
#include "bench/frame.h"
#include "figure/slider.h"

namespace orvik {
namespace {

ExploreWindow* open_exposed()
{
    ExploreWindow* w = ExploreWindow::open(explored_values(1, -2, 1));
    QElapsedTimer waited;
    waited.start();
    while ((!w->window()->windowHandle() || !w->window()->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    show_frame(w->figure());
    return w;
}

// The step of each slider in turn, to and fro, as arrows give it.
void BM_explore_step(benchmark::State& state)
{
    ExploreWindow* w = open_exposed();
    Slider* moving = w->slider(static_cast<char>(state.range(0)));
    const double start = moving->value();
    bool up = true;
    for (auto _ : state) {
        moving->press_key(up ? Qt::Key_Right : Qt::Key_Left);
        show_frame(w->figure());
        up = !up;
    }
    moving->set_value(start);
    delete w->window();
}
BENCHMARK(BM_explore_step)->Arg('a')->Arg('b')->Arg('c')->Unit(benchmark::kMillisecond);

// The same with the vertex traced and ten ghosts left on the figure.
void BM_explore_step_with_ghosts(benchmark::State& state)
{
    ExploreWindow* w = open_exposed();
    Slider* b = w->slider('b');
    w->figure()->setFocus();
    for (int i = 0; i < 10; ++i) {
        b->press_key(Qt::Key_PageUp);
        QKeyEvent g(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, "g");
        QApplication::sendEvent(w->figure(), &g);
    }
    QKeyEvent t(QEvent::KeyPress, Qt::Key_T, Qt::NoModifier, "t");
    QApplication::sendEvent(w->figure(), &t);
    show_frame(w->figure());
    bool up = true;
    for (auto _ : state) {
        b->press_key(up ? Qt::Key_Right : Qt::Key_Left);
        show_frame(w->figure());
        up = !up;
    }
    delete w->window();
}
BENCHMARK(BM_explore_step_with_ghosts)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
