#include "solution/exercise_solution.h"

#include "analysis/coefficient_texts.h"
#include "analysis/exact_number.h"
#include "analysis/formula_texts.h"
#include "solution/line_problem_steps.h"
#include "solution/problem_steps.h"
#include "solution/value_table_steps.h"

namespace orvik {

namespace {

// A given x₀ or P as the entry window would have it typed: its exact decimal (every given of an
// exercise is whole or a half).
void give(std::optional<double>& value, std::string& typed, const mpq_class& exact)
{
    value = nearest_double(exact);
    typed = exact_decimal_text(exact).value_or("");
}

void append(std::vector<SolutionStep>& steps, const std::vector<SolutionStep>& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
}

} // namespace

CoefficientSet exercise_coefficients(const Exercise& e)
{
    if (e.problem)
        return found_coefficients(solve_problem(*e.problem));
    CoefficientSet values;
    values.a = nearest_double(e.a);
    values.b = nearest_double(e.b);
    values.c = nearest_double(e.c);
    values.exact = ExactCoefficients{e.a, e.b, e.c};
    if (e.kind == ExerciseKind::tangent_at)
        give(values.Xo1, values.typed.Xo1, e.x0);
    if (e.kind == ExerciseKind::tangents_from_point) {
        give(values.Xp1, values.typed.Xp1, e.xp);
        give(values.Yp1, values.typed.Yp1, e.yp);
    }
    return values;
}

std::optional<ParabolaAnalysis> exercise_analysis(const Exercise& e)
{
    return analyse(exercise_coefficients(e));
}

// As a plot window's sheet: how the parabola was found, its own steps and its table of values, then
// the line studied against it.
std::vector<SolutionStep> exercise_steps(const Exercise& e)
{
    const std::optional<ParabolaAnalysis> analysis = exercise_analysis(e);
    if (!analysis)
        return {};
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    std::vector<SolutionStep> steps;
    const std::optional<ProblemSolution> solution =
        e.problem ? std::optional<ProblemSolution>(solve_problem(*e.problem)) : std::nullopt;
    if (solution)
        append(steps, problem_steps(*solution));
    append(steps, solution_steps(*analysis, texts, title_derivative(analysis->coef, texts)));
    steps.push_back(value_table_step(analysis->exact));
    if (solution)
        append(steps, line_problem_steps(*solution));
    return steps;
}

} // namespace orvik
