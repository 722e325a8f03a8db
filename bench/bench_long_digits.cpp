// The worked solution of a parabola whose nine values have 100,000 digits each: its steps, the HTML
// page, the PDF page with the figure, and F1 in a plot window until the solution window is on the
// screen. Each is timed from the values, the plot window's opening included, as the command line and
// a user meet it; the budget of each is 2 s. The "digits" counter is the length of each value.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "figure/figure.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "sheet/solution_html.h"
#include "sheet/solution_page.h"

namespace orvik {
namespace {

constexpr int digits = 100'000;

// `lead` ("-2.") and then digits from a fixed sequence, so every run measures the same numbers.
std::string long_decimal(const std::string& lead, std::uint32_t seed)
{
    std::string text = lead;
    std::uint32_t state = seed;
    while (text.size() < lead.size() + digits - 1) {
        state = state * 1664525u + 1013904223u;
        text += static_cast<char>('0' + (state >> 24) % 10);
    }
    return text + "7";
}

CoefficientSet long_values()
{
    CoefficientSet k;
    TypedTexts& t = k.typed;
    std::string* const texts[] = {&t.a, &t.b, &t.c, &t.Xo1, &t.Xo2, &t.Xp1, &t.Yp1, &t.Xp2, &t.Yp2};
    const char* const leads[] = {"1.", "-2.", "-3.", "3.", "-1.", "1.", "-5.", "2.", "7."};
    for (std::uint32_t i = 0; i < 9; ++i)
        *texts[i] = long_decimal(leads[i], i + 1);
    auto value = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
    k.a = value(t.a);
    k.b = value(t.b);
    k.c = value(t.c);
    k.Xo1 = value(t.Xo1);
    k.Xo2 = value(t.Xo2);
    k.Xp1 = value(t.Xp1);
    k.Yp1 = value(t.Yp1);
    k.Xp2 = value(t.Xp2);
    k.Yp2 = value(t.Yp2);
    return k;
}

const CoefficientSet& values()
{
    static const CoefficientSet set = long_values();
    return set;
}

void report(benchmark::State& state, std::size_t bytes)
{
    state.counters["digits"] = digits;
    state.counters["output_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_long_digits_steps(benchmark::State& state)
{
    std::size_t steps = 0;
    for (auto _ : state) {
        PlotWindow* w = PlotWindow::open(values());
        steps = plot_solution(*w).size();
        state.PauseTiming();
        delete w->window();
        state.ResumeTiming();
    }
    report(state, 0);
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_long_digits_steps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_long_digits_html(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        PlotWindow* w = PlotWindow::open(values());
        bytes = solution_html(plot_solution(*w)).size();
        state.PauseTiming();
        delete w->window();
        state.ResumeTiming();
    }
    report(state, bytes);
}
BENCHMARK(BM_long_digits_html)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_long_digits_pdf(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        PlotWindow* w = PlotWindow::open(values());
        bytes = static_cast<std::size_t>(solution_pdf(*plot_paper_figure(*w), plot_solution(*w)).value().size());
        state.PauseTiming();
        delete w->window();
        state.ResumeTiming();
    }
    report(state, bytes);
    if (bytes == 0)
        state.SkipWithError("the PDF page was not drawn");
}
BENCHMARK(BM_long_digits_pdf)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

QWidget* exposed_solution_window(QWidget* plot)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents();
        for (QWidget* child : plot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isWindow() && child->windowHandle() && child->windowHandle()->isExposed())
                return child;
        if (waited.elapsed() > 60'000)
            return nullptr;
    }
}

// F1 in a plot window already open (its opening is the steps' benchmark), until the solution
// window is exposed and has painted.
void BM_long_digits_f1(benchmark::State& state)
{
    QWidget* shown = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        PlotWindow* w = PlotWindow::open(values());
        w->window()->activateWindow();
        (void)QTest::qWaitForWindowActive(w->window());
        state.ResumeTiming();
        QTest::keyClick(w->window(), Qt::Key_F1);
        shown = exposed_solution_window(w->window());
        if (shown)
            shown->repaint();
        state.PauseTiming();
        delete w->window();
        state.ResumeTiming();
    }
    report(state, 0);
    if (!shown)
        state.SkipWithError("F1 showed no solution window within a minute");
}
BENCHMARK(BM_long_digits_f1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace orvik
