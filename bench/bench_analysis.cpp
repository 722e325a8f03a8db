#include <benchmark/benchmark.h>

#include <string>

#include "analysis/derivative.h"
#include "analysis/formula_texts.h"
#include "solution/solution_steps.h"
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

// The exact analysis alone, from the typed texts: the worked example (rational slopes), then long
// decimals whose slopes through the points are irrational and whose rounding needs the square roots.
void BM_exact_analysis(benchmark::State& state)
{
    const CoefficientSet values = state.range(0) == 0 ? worked_example() : long_decimals();
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        ExactAnalysis exact = exact_analysis(exact_values(values));
        benchmark::DoNotOptimize(exact);
    }
}
BENCHMARK(BM_exact_analysis)->Arg(0)->Arg(1);

// The title's numbers rounded from the exact values, the square roots included.
void BM_exact_texts(benchmark::State& state)
{
    const CoefficientSet values = long_decimals();
    const ParabolaAnalysis analysis = analyse(values).value();
    for (auto _ : state) {
        FormulaTexts texts = make_texts(values, analysis);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_exact_texts);

// The worked solution's steps for one set of values, every line worked out exactly: the worked
// example, then long decimals with irrational slopes.
void BM_solution_steps(benchmark::State& state)
{
    const CoefficientSet values = state.range(0) == 0 ? worked_example() : long_decimals();
    const ParabolaAnalysis analysis = analyse(values).value();
    const FormulaTexts texts = make_texts(values, analysis);
    const std::string derivative = Orvik_der::deriv(expression_text(texts));
    for (auto _ : state) {
        std::vector<SolutionStep> steps = solution_steps(analysis, texts, derivative);
        benchmark::DoNotOptimize(steps);
    }
}
BENCHMARK(BM_solution_steps)->Arg(0)->Arg(1);

} // namespace
} // namespace orvik
