// Key "h" in a plot window until its sound plays: the sound made for the view, the audio output
// found, and its playing started; bench/sound_key.sh gives it an audio output of its own. Where the
// machine has none, the time until the window says so is a separate figure, and the first is skipped
// rather than stand for the other.
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "bench/worked_example.h"
#include "figure/figure.h"
#include "plot/plot_window.h"

namespace orvik {
namespace {

bool says_it_cannot_play(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text().startsWith("Impossibile riprodurre il suono"))
            return true;
    return false;
}

// Presses "h" once a round, timed; between rounds, untimed, `between` sets the window as it was.
template <typename Between>
void press_h(benchmark::State& state, PlotWindow* w, Between between)
{
    Figure* fig = w->window()->findChild<Figure*>();
    for (auto _ : state) {
        QTest::keyClick(fig, 'h');
        state.PauseTiming();
        between(fig);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

PlotWindow* opened_window()
{
    PlotWindow* w = PlotWindow::open(worked_example());
    QCoreApplication::processEvents();
    return w;
}

void close_window(PlotWindow* w)
{
    delete w->window();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether "h" plays here: a window of its own is asked, so the timed one starts as every round does.
bool plays_here()
{
    PlotWindow* w = opened_window();
    QTest::keyClick(w->window()->findChild<Figure*>(), 'h');
    const bool plays = !says_it_cannot_play(w->window());
    close_window(w);
    return plays;
}

void BM_key_h_to_playing(benchmark::State& state)
{
    if (!plays_here()) {
        state.SkipWithError("no audio output to play on: run bench/sound_key.sh, which starts one");
        return;
    }
    PlotWindow* w = opened_window();
    press_h(state, w, [](Figure* fig) { QTest::keyClick(fig, 'h'); });   // stops it, so the next press plays
    close_window(w);
}
BENCHMARK(BM_key_h_to_playing)->Unit(benchmark::kMillisecond);

void BM_key_h_to_notice(benchmark::State& state)
{
    if (plays_here()) {
        state.SkipWithError("an audio output plays the sound: no notice to time");
        return;
    }
    PlotWindow* w = opened_window();
    press_h(state, w, [](Figure*) {});
    close_window(w);
}
BENCHMARK(BM_key_h_to_notice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
