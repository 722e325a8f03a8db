// The worked solution's pages as the class test will make many of them in one process: the steps,
// laid out by the typesetter and written as PDF below the figure made for paper, for the worked
// example and for long decimals. The layout alone is measured too, as the F1 window repeats it at each new width.
#include <benchmark/benchmark.h>

#include "bench/worked_example.h"
#include "figure/figure.h"
#include "media/figure_files.h"
#include "plot/paper_figure.h"
#include "plot/plot_solution.h"
#include "plot/plot_window.h"
#include "sheet/page_layout.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_rows.h"
#include "sheet/solution_page.h"

#include <QWidget>
#include <memory>

namespace orvik {
namespace {

CoefficientSet values_of(int which)
{
    return which == 0 ? worked_example() : long_decimals();
}

// The whole of what "PDF with solution" makes: the steps, the figure for paper, the pages.
void BM_SolutionPdf(benchmark::State& state)
{
    PlotWindow* plot = PlotWindow::open(values_of(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const QByteArray pdf = plot_solution_pdf(*plot).value();
        benchmark::DoNotOptimize(pdf.data());
    }
    delete plot->window();
}

// Of that, the figure for paper made and written alone as a PDF.
void BM_PaperFigurePdf(benchmark::State& state)
{
    PlotWindow* plot = PlotWindow::open(values_of(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const std::unique_ptr<Figure> figure = paper_figure(plot->parabola());
        benchmark::DoNotOptimize(figure_pdf(*figure).value().data());
    }
    delete plot->window();
}
BENCHMARK(BM_PaperFigurePdf)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolutionPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SolutionLayout(benchmark::State& state)
{
    PlotWindow* plot = PlotWindow::open(values_of(static_cast<int>(state.range(0))));
    const std::vector<SolutionStep> steps = plot_solution(*plot);
    const PageFrame frame{527, 12, 337, 754};
    for (auto _ : state) {
        const std::vector<SheetRow> rows = sheet_rows(steps, SheetFonts::standard(), frame.column_width());
        benchmark::DoNotOptimize(lay_out_pages(rows, frame).size());
    }
    delete plot->window();
}
BENCHMARK(BM_SolutionLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvik
