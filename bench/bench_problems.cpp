// "OK" of the problems window until the plot window of the parabola found is complete on the
// screen, against the same plot window opened from its a, b, c: solving the problem and drawing
// what it gave should cost little beside the window itself.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include "app/problems_window.h"
#include "bench/frame.h"
#include "figure/figure.h"
#include "plot/plot_window.h"

namespace orvik {
namespace {

void wait_until_exposed(QWidget* window)
{
    QElapsedTimer waited;
    waited.start();
    while ((!window->windowHandle() || !window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
}

// Until its first picture is on the window; then it is closed outside the timing.
void complete_then_close(benchmark::State& state, PlotWindow* w)
{
    if (!w) {
        state.SkipWithError("no plot window opened");
        return;
    }
    wait_until_exposed(w->window());
    show_frame(w->figure());
    state.PauseTiming();
    delete w->window();
    QApplication::processEvents();
    state.ResumeTiming();
}

// y = (1/3)x² − (2/3)x + 1 through A(0; 1), B(3; 2), C(−3; 6): fractions in the title, three rings.
void BM_problem_ok_to_plot_window(benchmark::State& state)
{
    // "OK" makes the image folder ready: in a home of the benchmark's own, not the user's.
    const QTemporaryDir home;
    const QByteArray user_home = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    ProblemsWindow* problems = ProblemsWindow::open();
    const char* texts[] = {"0", "1", "3", "2", "-3", "6"};
    const std::vector<QLineEdit*>& fields = problems->fields_of(ProblemKind::three_points);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(texts[i]);
    for (auto _ : state)
        complete_then_close(state, problems->solve());
    delete problems->root;
    qputenv("HOME", user_home);
}
BENCHMARK(BM_problem_ok_to_plot_window)->Unit(benchmark::kMillisecond);

// The same parabola from its coefficients, as the entry window's "OK" opens it.
void BM_plot_window_of_the_same_coefficients(benchmark::State& state)
{
    CoefficientSet values;
    values.a = 1.0 / 3;
    values.b = -2.0 / 3;
    values.c = 1;
    values.typed = {"0.333333", "-0.666667", "1", {}, {}, {}, {}, {}, {}};
    for (auto _ : state)
        complete_then_close(state, PlotWindow::open(values));
}
BENCHMARK(BM_plot_window_of_the_same_coefficients)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
