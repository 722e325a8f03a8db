// The class test: 2 versions of 15 exercises with the answer key, about 40 A4 pages, made and written
// as PDF in one process (budget: under 1 s), and the exercises alone.
#include <benchmark/benchmark.h>

#include "analysis/class_test.h"
#include "app/worksheet_pdf.h"

namespace orvik {
namespace {

const ClassTestRequest two_by_fifteen{2, 15, 2027, {}, "Verifica sulla parabola"};

void BM_class_test_exercises(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(make_class_test(two_by_fifteen));
}
BENCHMARK(BM_class_test_exercises)->Unit(benchmark::kMillisecond);

void BM_worksheet_pdf_2x15(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Outcome<QByteArray> pdf = worksheet_pdf(make_class_test(two_by_fifteen));
        if (!pdf.ok()) {
            state.SkipWithError("no PDF made");
            return;
        }
        bytes = static_cast<std::size_t>(pdf.value().size());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_worksheet_pdf_2x15)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace orvik
