// Key "h" in a plot window until its sound plays: the sound made for the view, the audio output
// found, and its playing started. Where the machine has no audio output, the time until the window
// says so; the "output" counter tells which one a run measured.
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
        if (label->text().startsWith("Orvik: cannot play"))
            return true;
    return false;
}

void BM_key_h_to_playing(benchmark::State& state)
{
    PlotWindow* w = PlotWindow::open(worked_example());
    Figure* fig = w->window()->findChild<Figure*>();
    QCoreApplication::processEvents();
    bool output = true;
    for (auto _ : state) {
        QTest::keyClick(fig, 'h');
        state.PauseTiming();
        output = !says_it_cannot_play(w->window());
        if (output)
            QTest::keyClick(fig, 'h');   // stops it, so that the next press plays again
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["output"] = output;
    delete w->window();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_key_h_to_playing)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
