// 10,000 pointer motions over a plot window's main area, at 2,000 a second: every motion leaves a
// coordinate label that lives 2000 ms. Checked throughout: the live labels never outnumber the
// motions of the last 2000 ms, and labels were seen at all. Checked after the labels' time is up: no
// label is left and the heap holds what it held before. The run is reported as an error when a
// check fails.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <deque>
#include <fstream>
#include <malloc.h>
#include <string>

#include "bench/worked_example.h"
#include "figure/area.h"
#include "figure/figure.h"
#include "plot/plot_window.h"

namespace orvik {
namespace {

constexpr int motions = 10000;
constexpr int motions_per_second = 2000;
constexpr qint64 label_life_ms = 2000;
constexpr qint64 timer_slack_ms = 150;        // a busy machine serves a due timer a little late
constexpr double heap_tolerance_kb = 128;     // the toolkit's bounded caches still settle by tens of kB

// Bytes the program holds on its heap, mapped blocks included; free memory kept by the allocator
// does not count.
double heap_in_use_kb()
{
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / 1024;
}

double resident_kb()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    double kb = 0;
    while (status >> word)
        if (word == "VmRSS:" && status >> kb)
            break;
    return kb;
}

// A motion's coordinate label: red text on white (a click's is white on red).
bool is_motion_label(const QLabel* l)
{
    return l->palette().color(QPalette::WindowText) == QColor("#e00000") &&
           l->palette().color(QPalette::Window) == QColor("white");
}

int live_motion_labels(QWidget* window)
{
    int n = 0;
    for (const QLabel* l : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        n += is_motion_label(l);
    return n;
}

// A motion event straight to the figure, as the window system delivers one.
void move_pointer(Figure* fig, QPointF pixel)
{
    const QPoint p = pixel.toPoint();
    QMouseEvent e(QEvent::MouseMove, p, fig->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fig, &e);
}

// Pointer places sweeping the main area back and forth, over the curves and between them.
QPointF place_of(const Area* ax, int i)
{
    const double x = -3.5 + (i % 90) * 0.1;
    const double y = -3.5 + (i % 47) * 0.2;
    return ax->pixel_at(x, y);
}

// Runs the event loop for at least `ms`, deferred deletions included.
void wait_ms(qint64 ms)
{
    QTest::qWait(static_cast<int>(std::max<qint64>(0, ms)));
}

struct StormResult {
    int worst_excess = 0;     // live labels beyond the motions of the last 2000 ms, at worst
    int most_live = 0;        // live labels, at most
    qint64 handling_ns = 0;   // time spent delivering the motions
};

// The storm, paced; the labels are counted every 20 motions.
StormResult storm(Figure* fig, Area* ax, QWidget* window)
{
    QElapsedTimer clock;
    clock.start();
    std::deque<qint64> recent;   // when each motion of the last 2000 ms was made
    StormResult r;
    for (int i = 0; i < motions; ++i) {
        recent.push_back(clock.elapsed());
        const qint64 start = clock.nsecsElapsed();
        move_pointer(fig, place_of(ax, i));
        r.handling_ns += clock.nsecsElapsed() - start;
        if (i % 20 != 19)
            continue;
        wait_ms(static_cast<qint64>(i + 1) * 1000 / motions_per_second - clock.elapsed());
        while (!recent.empty() && recent.front() < clock.elapsed() - label_life_ms - timer_slack_ms)
            recent.pop_front();
        const int live = live_motion_labels(window);
        r.most_live = std::max(r.most_live, live);
        r.worst_excess = std::max(r.worst_excess, live - static_cast<int>(recent.size()));
    }
    return r;
}

void BM_motion_10000(benchmark::State& state)
{
    PlotWindow* w = PlotWindow::open(worked_example());
    QWidget* window = w->window();
    Figure* fig = window->findChild<Figure*>();
    Area* ax = fig->areas().front();
    (void)QTest::qWaitForWindowExposed(window);

    // Warm-up: the toolkit's lists, pools and caches (timers, posted events, children, glyphs) grow
    // with the most labels alive at once and are kept for reuse. All the motions at once, unpaced,
    // take them beyond what the paced storm needs, so the storm finds them grown.
    for (int i = 0; i < motions; ++i)
        move_pointer(fig, place_of(ax, i));
    wait_ms(label_life_ms + timer_slack_ms);
    const double heap_before = heap_in_use_kb();
    const double resident_before = resident_kb();

    StormResult result;
    for (auto _ : state)
        result = storm(fig, ax, window);

    wait_ms(label_life_ms + timer_slack_ms);
    const int left = live_motion_labels(window);
    const double heap_growth = heap_in_use_kb() - heap_before;
    malloc_trim(0);   // free memory kept by the allocator goes back, so the figure is what is held
    const double resident_growth = resident_kb() - resident_before;
    delete window;

    state.counters["us_per_motion"] = static_cast<double>(result.handling_ns) / 1000 / motions;
    state.counters["labels_beyond_last_2s"] = result.worst_excess;
    state.counters["most_live_labels"] = result.most_live;
    state.counters["labels_left"] = left;
    state.counters["heap_growth_kB"] = heap_growth;
    state.counters["rss_growth_kB"] = resident_growth;
    // Labels are made all through the storm; a count that never saw one counts nothing, and its
    // other checks could not fail.
    if (result.most_live == 0)
        state.SkipWithError("no motion label seen during the storm: the count finds none of them");
    else if (result.worst_excess > 0)
        state.SkipWithError("more live labels than motions of the last 2000 ms");
    else if (left > 0)
        state.SkipWithError("labels left after their time was up");
    else if (heap_growth > heap_tolerance_kb)
        state.SkipWithError(("the heap holds " + std::to_string(heap_growth) + " kB more than before the motions").c_str());
}
BENCHMARK(BM_motion_10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace orvik
