#include <benchmark/benchmark.h>

#include <string>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/title.h"
#include "bench/worked_example.h"

namespace orvik {
namespace {

// The texts a plot window computes for its title.
void BM_text_pipeline(benchmark::State& state)
{
    const CoefficientSet values = worked_example();
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        const ParabolaAnalysis analysis = analyse(values).value();
        const FormulaTexts texts = make_texts(values, analysis);
        const std::string derivative = Orvik_der::deriv(expression_text(texts));
        std::string title = make_title(texts, derivative);
        benchmark::DoNotOptimize(title);
    }
}
BENCHMARK(BM_text_pipeline);

} // namespace
} // namespace orvik
