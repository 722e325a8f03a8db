#include "solution/exercise_solution.h"

#include "analysis/coefficient_texts.h"
#include "analysis/exact_number.h"
#include "analysis/exercise_texts.h"
#include "analysis/formula_texts.h"
#include "analysis/line_meeting.h"
#include "solution/problem_steps.h"

namespace orvik {

namespace {

// A given x₀ or P as the entry window would have it typed: its exact decimal (every given of an
// exercise is whole or a half).
void give(std::optional<double>& value, std::string& typed, const mpq_class& exact)
{
    value = nearest_double(exact);
    typed = exact_decimal_text(exact).value_or("");
}

SolutionLine said(const std::string& text)
{
    SolutionLine line;
    line.words = upright(text);
    return line;
}

std::string points_text(const LineMeeting& meeting)
{
    if (meeting.xs.empty())
        return "La retta e la parabola non hanno punti in comune.";
    const char* names[] = {"P", "Q"};
    std::string text = meeting.position == LinePosition::tangent ? "Punto di tangenza: " : "Punti di intersezione: ";
    for (std::size_t i = 0; i < meeting.xs.size(); ++i) {
        const std::string name = meeting.position == LinePosition::tangent ? "T" : names[i];
        text += (i ? ", " : "") + point_text(name, meeting.xs[i], meeting.ys[i]);
    }
    return text + ".";
}

std::string delta_sign(const mpq_class& delta)
{
    return delta > 0 ? " > 0" : delta == 0 ? "" : " < 0";
}

// The line and the parabola: their system, the resolving equation, its Δ and what it says, the
// points met, and for a segment its area by the formula of Archimedes' theorem.
SolutionStep line_step(const Exercise& e)
{
    const LineMeeting meeting = line_meeting(e.a, e.b, e.c, e.m, e.q);
    SolutionStep step{"Retta e parabola", {}};
    step.lines.push_back(said("Sistema tra la parabola " + parabola_text(e.a, e.b, e.c) +
                              " e la retta r: " + line_text(e.m, e.q) + "."));
    const std::string resolving = parabola_text(e.a, meeting.b2, meeting.c2).substr(4);
    step.lines.push_back(said("Equazione risolvente: " + resolving + " = 0."));
    step.lines.push_back(said("\u0394 = (b \u2212 m)\u00b2 \u2212 4a(c \u2212 q) = " + rational_text(meeting.delta) +
                              delta_sign(meeting.delta) + ": la retta \u00e8 " + position_word(meeting.position) +
                              "."));
    step.lines.push_back(said(points_text(meeting)));
    if (e.kind == ExerciseKind::segment_area && meeting.position == LinePosition::secant)
        step.lines.push_back(said("Area del segmento parabolico: |a|\u00b7(x\u2082 \u2212 x\u2081)\u00b3/6 = " +
                                  surd_text(meeting.area) + " (i 4/3 del triangolo inscritto)."));
    return step;
}

bool about_a_line(const Exercise& e)
{
    return e.kind == ExerciseKind::line_position || e.kind == ExerciseKind::segment_area;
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

std::vector<SolutionStep> exercise_steps(const Exercise& e)
{
    const std::optional<ParabolaAnalysis> analysis = exercise_analysis(e);
    if (!analysis)
        return {};
    const FormulaTexts texts = make_texts(analysis->coef, *analysis);
    std::vector<SolutionStep> steps;
    if (e.problem)
        steps = problem_steps(solve_problem(*e.problem));
    const std::vector<SolutionStep> own = solution_steps(*analysis, texts, title_derivative(analysis->coef, texts));
    steps.insert(steps.end(), own.begin(), own.end());
    if (about_a_line(e))
        steps.push_back(line_step(e));
    return steps;
}

} // namespace orvik
