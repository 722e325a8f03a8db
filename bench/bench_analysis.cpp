#include <benchmark/benchmark.h>

#include <string>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "analysis/title.h"

namespace {

// Everything a plot window computes before it draws: y = x^2 - 2x - 3 with Xo1 = 3, Xo2 = -1,
// P1 = (1, -5) and P2 = (0, -4).
void BM_text_pipeline(benchmark::State& state)
{
    orvik::CoefficientSet values;
    values.a = 1;
    values.b = -2;
    values.c = -3;
    values.Xo1 = 3;
    values.Xo2 = -1;
    values.Xp1 = 1;
    values.Yp1 = -5;
    values.Xp2 = 0;
    values.Yp2 = -4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        const orvik::ParabolaAnalysis analysis = orvik::analyse(values).value();
        const orvik::FormulaTexts texts = orvik::make_texts(values, analysis);
        const std::string derivative = orvik::Orvik_der::deriv(orvik::expression_text(texts));
        std::string title = orvik::make_title(texts, derivative);
        benchmark::DoNotOptimize(title);
    }
}
BENCHMARK(BM_text_pipeline);

} // namespace
