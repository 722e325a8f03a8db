/*
 * Computes seven points of the parabola, abscissas one apart, and sets them out as one solution
 * step holding a table. Abscissas and ordinates stay rational throughout, and become written
 * numbers only when a cell is filled.
 */
#include "solution/value_table_steps.h"

#include "solution/solution_lines.h"

namespace orvik {

namespace {

constexpr int table_reach = 3;

Formula table_number(const mpq_class& value)
{
    return solution::exact(Surd(value)).value_or(upright(solution::decimal(Surd(value))));
}

// The whole number nearest to the value, a half up.
mpq_class nearest_whole(const mpq_class& value)
{
    mpz_class whole;
    const mpq_class shifted = value + mpq_class(1, 2);
    // Floor division, not truncation, keeps negatives right: −7/3 + 1/2 = −11/6 floors to −2,
    // where truncating would give −1.
    mpz_fdiv_q(whole.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
    return mpq_class(whole);
}

// A decimal of at most two places: 1, -0.5, 2.25.
bool short_decimal(const mpq_class& value)
{
    const mpq_class hundredths = value * 100;
    // GMP keeps the product in lowest terms, so the denominator is 1 exactly when two places
    // suffice: 9/4 gives 225, 1/3 gives 100/3.
    return hundredths.get_den() == 1;
}

} // namespace

std::vector<mpq_class> value_table_abscissas(const ExactAnalysis& e)
{
    // A vertex at 9/4 stays the centre (−0.75 to 5.25); one at 1/3 moves to 0 (−3 to 3).
    const mpq_class centre = short_decimal(e.vx) ? e.vx : nearest_whole(e.vx);
    std::vector<mpq_class> xs;
    for (int k = -table_reach; k <= table_reach; ++k)
        xs.push_back(centre + k);
    return xs;
}

SolutionStep value_table_step(const ExactAnalysis& e)
{
    const ExactValues& k = e.k;
    std::vector<std::vector<Formula>> cells{{math("x"), math("y")}};
    SolutionLine line;
    for (const mpq_class& x : value_table_abscissas(e)) {
        const mpq_class y = k.a * x * x + k.b * x + k.c;
        cells.push_back({table_number(x), table_number(y)});
        line.values.push_back(Surd(x));
        line.values.push_back(Surd(y));
    }
    solution::StepWriter step("Tabella dei valori");
    step.add(
        solution::said(words("Alcuni punti della parabola, con $x$ da $x_V$ − 3 a $x_V$ + 3 e $y = ax^2 + bx + c$: "
                             "i punti a uguale distanza dall'asse hanno la stessa ordinata.")));
    line.formula = table(std::move(cells));
    step.add(std::move(line));
    SolutionStep done = step.done();
    // use_true_minus works on a list of steps, hence the list of one.
    std::vector<SolutionStep> one{std::move(done)};
    use_true_minus(one);
    return one.front();
}

} // namespace orvik
