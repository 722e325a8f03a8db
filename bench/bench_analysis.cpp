#include <benchmark/benchmark.h>

#include <string>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/title.h"

namespace orvik {
namespace {

// The texts a plot window computes for its title: y = x^2 - 2x - 3 with Xo1 = 3, Xo2 = -1,
// P1 = (1, -5) and P2 = (0, -4).
void BM_text_pipeline(benchmark::State& state)
{
    // a, b, c, Xo1, Xo2, Xp1, Yp1, Xp2, Yp2
    const CoefficientSet values{1, -2, -3, 3, -1, 1, -5, 0, -4};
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
