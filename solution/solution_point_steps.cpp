// The steps of the tangents through a given point P: the lines through P, the resolving equation,
// the condition of tangency, where P lies, the tangents and their points of tangency.
#include "solution/solution_lines.h"

namespace orvik::solution {

namespace {

std::string point_name(const GivenPoint& point)
{
    return "P" + point.number;
}

std::string heading(const GivenPoint& point)
{
    std::string text =
        "Tp" + point.number + "(1), Tp" + point.number + "(2): tangenti condotte da " + point_name(point);
    // The coordinates appear only when both are given; a point lacking one still gets its heading,
    // and point_step then says what is missing.
    if (point.xp && point.yp)
        text += "(" + typed_text(*point.xp) + "; " + typed_text(*point.yp) + ")";
    return text;
}

// The resolving equation's constant c + m·x_P − y_P as a sum in m: "m + 2", "−3m", "2", "0".
std::optional<Formula> constant_in_m(const ExactValues& k, const ExactPointTangents& t)
{
    // The constant is regrouped as x_P·m + (c − y_P). For y = x² − 2x − 3 and P(2; -7), rest = -3
    // + 7 = 4 and the sum reads "2m + 4". The difference is a computed value, so it may be too
    // long to write, and then the whole sum is given up.
    const mpq_class rest = k.c - t.yp;
    const std::optional<Formula> rest_written = written_number(rest);
    if (!rest_written)
        return std::nullopt;
    return sum_of_terms({{t.xp, typed(t.xp), math("m")}, {rest, *rest_written, {}}});
}

bool is_one_term(const ExactValues& k, const ExactPointTangents& t)
{
    // True when the term in m or the number vanishes, so the constant needs no parentheses in the
    // resolving equation. It is also true when both vanish, which the caller tests separately.
    return sgn(t.xp) == 0 || k.c == t.yp;
}

// ax² + (b − m)x + (c + m·x_P − y_P) = 0 as one simplifies it: "x² − (2 + m)x + (m + 2) = 0".
std::optional<Formula> resolving_simplified(const ExactValues& k, const ExactPointTangents& t)
{
    const std::optional<Formula> constant = constant_in_m(k, t);
    if (!constant)
        return std::nullopt;
    // The sign is taken out of the bracket so that it never opens with a minus: b = -2 gives "− (2
    // + m)x", b = 3 gives "+ (3 − m)x", and b = 0 leaves "− mx".
    Formula x_term;
    if (sgn(k.b) == 0)
        x_term = math(" − mx");
    else if (sgn(k.b) > 0)
        x_term = joined({upright(" + ("), typed(k.b), math(" − m)x")});
    else
        x_term = joined({upright(" − ("), typed(mpq_class(-k.b)), math(" + m)x")});
    Formula constant_term;
    // With x_P = 0 and c = y_P the constant is 0, and its term stays empty instead of adding a
    // zero to the equation.
    const bool zero = sgn(t.xp) == 0 && k.c == t.yp;
    if (!zero)
        constant_term = is_one_term(k, t) ? following(*constant) : joined({upright(" + "), in_parentheses(*constant)});
    return joined({sum_of_terms({{k.a, typed(k.a), math("x^2")}}), x_term, constant_term, math(" = 0")});
}

// (b − m)² − 4a(c + m·x_P − y_P) = 0 with the resolving equation's coefficients simplified:
// "(−2 − m)² − 4·1·(m + 2) = 0".
std::optional<Formula> tangency_put_in(const ExactValues& k, const ExactPointTangents& t)
{
    std::optional<Formula> constant = constant_in_m(k, t);
    if (!constant)
        return std::nullopt;
    // A lone number stands bare after "4·a·"; a term in m or a negative number in parentheses.
    const bool bare = sgn(t.xp) == 0 && k.c >= t.yp;
    // The -1 is the coefficient of m, so b = 0 leaves just the term in m inside the square.
    const Formula b_minus_m = sum_of_terms({{k.b, typed(k.b), {}}, {mpq_class(-1), upright("-1"), math("m")}});
    return joined({upright("⇒ "), in_parentheses(b_minus_m), math("^2 − 4·"), typed_operand(k.a), upright("·"),
                   bare ? *constant : in_parentheses(*constant), upright(" = 0")});
}

// m² − 2s·m + (b² − 4ac + 4a·y_P) = 0 in numbers.
Formula tangency_simplified(const ExactValues& k, const ExactPointTangents& t)
{
    // Expanding (b − m)² − 4a(c + m·x_P − y_P) gives m the coefficient -2b − 4a·x_P, which is -2s.
    // With a = 1, b = -2, c = -3 and P(2; -7), s = 2 and the constant is 4 + 12 − 28 = -12, so the
    // equation is m² − 4m − 12 = 0.
    const mpq_class constant = k.b * k.b - 4 * k.a * k.c + 4 * k.a * t.yp;
    const mpq_class linear = -2 * t.s;
    const std::optional<Formula> linear_written = exact(linear), constant_written = exact(constant);
    // An empty formula leaves the line without its last part; the rule and the substitution still
    // stand.
    if (!linear_written || !constant_written)
        return {};
    return linked("⇒ ", joined({sum_of_terms({{mpq_class(1), {}, math("m^2")},
                                              {linear, *linear_written, math("m")},
                                              {constant, *constant_written, {}}}),
                                math(" = 0")}));
}

// The lines through P, the system with the parabola, the resolving equation and the condition of
// tangency, which is an equation in m.
void add_slope_equation(StepWriter& step, const ExactValues& k, const ExactPointTangents& t, const std::string& name)
{
    const Formula xp = typed_operand(t.xp), yp = typed_operand(t.yp);
    step.add(said(words("Fascio di rette di centro " + name +
                        " (la retta verticale $x = x_P$ ne resta fuori: non è mai tangente alla parabola):")));
    // Empty when the line cannot be written; the simplified form and the system below are then
    // both left out.
    const Formula pencil = point_slope(math("m"), t.xp, t.yp).value_or(Formula{});
    Formula put = put_in("⇒ y − % = m(x − %)", {yp, xp});
    // A zero or negative coordinate leaves "− 0" or a double minus to tidy up. With both positive
    // the substituted form needs no simplification, and repeating it would add nothing.
    if (!pencil.empty() && (sgn(t.xp) <= 0 || sgn(t.yp) <= 0))
        put = joined({std::move(put), linked(" ⇒ ", pencil)});
    step.add(worked(math("y − y_P = m(x − x_P)"), std::move(put)));
    const Formula parabola =
        sum_of_terms({{k.a, typed(k.a), math("x^2")}, {k.b, typed(k.b), math("x")}, {k.c, typed(k.c), {}}});
    if (!pencil.empty()) {
        step.add(said(words("Si mette a sistema la retta con la parabola:")));
        step.add(worked(system({joined({math("y = "), parabola}), pencil})));
    }
    step.add(said(words("Eliminando $y$ si ottiene l'equazione risolvente:")));
    Formula resolving = put_in("⇒ %·x^2 + (% − m)x + (% + m·% − %) = 0",
                               {typed_operand(k.a), typed_operand(k.b), typed_operand(k.c), xp, yp});
    // The simplified equation is joined on only when both forms exist; otherwise the substituted
    // one stands alone.
    if (const std::optional<Formula> simplified = resolving_simplified(k, t); simplified && !resolving.empty())
        resolving = joined({std::move(resolving), linked(" ⇒ ", *simplified)});
    step.add(worked(math("ax^2 + (b − m)x + (c + m·x_P − y_P) = 0"), std::move(resolving)));
    step.add(said(words("La retta è tangente quando l'equazione risolvente ha due soluzioni coincidenti, "
                        "cioè quando il suo discriminante è nullo: $Δ = 0$.")));
    step.add(worked(math("(b − m)^2 − 4a(c + m·x_P − y_P) = 0"), tangency_put_in(k, t).value_or(Formula{}),
                    tangency_simplified(k, t)));
}

// s, y(x_P) and Δ′/4, the parts of the slopes m = s ± √(Δ′/4).
void add_slope_parts(StepWriter& step, const ExactValues& k, const ExactPointTangents& t)
{
    const Formula xp = typed_operand(t.xp);
    // The equation m² − 2s·m + K = 0 has Δ′/4 = s² − K, and with K = b² − 4ac + 4a·y_P the terms
    // in b² cancel, leaving 4a(y(x_P) − y_P).
    step.add(said(words("È un'equazione di secondo grado in $m$; con $Δ$′ il suo discriminante, le soluzioni sono "
                        "$m = s ± √{Δ′/4}$, dove $s = b + 2ax_P$ e:")));
    step.add(worked(math("Δ′/4 = (b + 2ax_P)^2 − (b^2 − 4ac + 4ay_P)"), math("= 4a(ax_P^2 + bx_P + c − y_P)"),
                    math("= 4a(y(x_P) − y_P)")));
    // b opens the sum and is written bare, while a and x_P are factors and get parentheses when
    // negative.
    step.add(number_line(math("s = b + 2ax_P"), put_in("= % + 2·%·%", {typed(k.b), typed_operand(k.a), xp}), t.s));
    step.add(number_line(
        math("y(x_P) = ax_P^2 + bx_P + c"),
        put_in("= %·%^2 + %·% + %", {typed_operand(k.a), xp, typed_operand(k.b), xp, typed_operand(k.c)}), t.f));
    // Comes after y(x_P), whose value it puts in. In the example with P(2; -7), y(2) = -3 and Δ′/4
    // = 4·1·(-3 + 7) = 16.
    step.add(number_line(math("Δ′/4 = 4a(y(x_P) − y_P)"),
                         put_in("= 4·%·(% − %)", {typed_operand(k.a), exact(t.f), typed_operand(t.yp)}), t.r));
}

void add_place(StepWriter& step, const ExactPointTangents& t, const std::string& name)
{
    // The factor a in 4a(y(x_P) − y_P) makes the sign mean the same for both openings: positive is
    // outside, whether the parabola opens up or down. The words state the sign of Δ′/4, so `place`
    // must agree with `t.r`.
    switch (t.place) {
        case PointPlace::inside:
            step.add(said(words("Δ′/4 < 0: " + name + " è interno alla parabola, e nessuna retta per " + name +
                                " le è tangente.")));
            break;
        case PointPlace::on:
            step.add(said(words("Δ′/4 = 0: " + name + " sta sulla parabola, e da " + name +
                                " si conducono due tangenti coincidenti: la tangente in " + name + ".")));
            break;
        case PointPlace::outside:
            step.add(said(words("Δ′/4 > 0: " + name + " è esterno alla parabola, e le tangenti condotte da " + name +
                                " sono due.")));
            break;
    }
}

void add_slopes(StepWriter& step, const ExactPointTangents& t)
{
    // On the parabola the root is 0, so the two slopes merge into s and the ± line is skipped.
    if (t.place == PointPlace::on) {
        step.add(number_line(math("m_1 = m_2 = s"), {}, t.s));
        return;
    }
    // Surd(0, 1, t.r) is √(Δ′/4) itself, the half-distance between the slopes. With s = 2 and Δ′/4
    // = 16 they are 2 − 4 = -2 and 2 + 4 = 6.
    step.add(pair_line(math("m = s ± √{Δ′/4}"), put_in("= % ± %", {exact(t.s), root_of(t.r)}), t.s, Surd(0, 1, t.r)));
    step.add(number_line(math("m_1 = s − √{Δ′/4}"), {}, t.low.m));
    step.add(number_line(math("m_2 = s + √{Δ′/4}"), {}, t.high.m));
}

// The tangent of slope m_i through P: the pencil's line with that slope.
SolutionLine tangent_through(const ExactPointTangents& t, const ExactLine& line, const std::string& index,
                             const std::string& label, const std::string& title_text)
{
    // If the line cannot be written with this slope, the substitution stays empty and the rule and
    // the tangent's own equation remain.
    const std::optional<Formula> with_slope = point_slope(slope_factor(line.m), t.xp, t.yp);
    return titled(tangent_line(math("y − y_P = m_" + index + "(x − x_P)"),
                               with_slope ? linked("⇒ ", *with_slope) : Formula{}, line),
                  label, title_text);
}

// Where the tangent of slope m = s + side·√R touches: the double solution x = (m − b)/2a of the
// resolving equation, x_P + side·√R/2a, and its ordinate on the tangent.
void add_point_of_tangency(StepWriter& step, const ExactValues& k, const ExactPointTangents& t, const ExactLine& line,
                           const std::string& index, int side)
{
    // Divides by 2a, so a must not be 0.
    const mpq_class over_2a = 1 / (2 * k.a);
    // Since s − b = 2a·x_P, (m − b)/2a reduces to x_P + side·√R/2a. `side` must match `line`, -1
    // for the low slope and 1 for the high one, or the point would lie on the other tangent. With
    // P(2; -7), s = 2 and R = 16, the abscissas are 2 − 2 = 0 and 2 + 2 = 4.
    const Surd x(t.xp, mpq_class(side * over_2a), t.r);
    // The ordinate y_P + m(x − x_P) multiplies out to y_P + R/2a + side·s·√R/2a. In the same
    // example it is -7 + 8 ± 4, that is -3 and 5, the parabola's values at 0 and 4.
    const Surd y(t.yp + t.r * over_2a, mpq_class(side * t.s * over_2a), t.r);
    const std::string x_name = "x_{T" + index + "}";
    step.add(number_line(math(x_name + " = {m_" + index + " − b|2a}"),
                         put_in("= {% − %|2·%}", {exact_operand(line.m), typed_operand(k.b), typed_operand(k.a)}), x));
    step.add(point_line(math("T_" + index + "(" + x_name + "; y(" + x_name + "))"), {}, "T_" + index, x, y));
}

// The tangents, each with its point of tangency; one tangent, given twice, when P is on the parabola.
void add_tangents(StepWriter& step, const ExactValues& k, const ExactPointTangents& t, const GivenPoint& point)
{
    const std::string first = "Tp" + point.number + "(1)", second = "Tp" + point.number + "(2)";
    // Both labels are still written, since the point carries a title text for each tangent. No
    // point of tangency is worked out, because it is P.
    if (t.place == PointPlace::on) {
        step.add(tangent_through(t, t.low, "1", first, point.first_title));
        step.add(tangent_through(t, t.high, "2", second, point.second_title));
        step.add(said(words("Il punto di tangenza è " + point_name(point) + " stesso.")));
        return;
    }
    step.add(said(words("Ogni tangente tocca la parabola nella soluzione doppia dell'equazione risolvente, "
                        "$x = {m − b|2a}$:")));
    // Low goes with index 1 and high with index 2, the numbering add_slopes gives to m_1 and m_2.
    step.add(tangent_through(t, t.low, "1", first, point.first_title));
    add_point_of_tangency(step, k, t, t.low, "1", -1);
    step.add(tangent_through(t, t.high, "2", second, point.second_title));
    add_point_of_tangency(step, k, t, t.high, "2", 1);
}

} // namespace

// Builds the step in the order of the argument: equation in m, its parts, place of P, slopes,
// tangents. It ends early, with the lines written so far, when a coordinate is missing, when P is
// inside, or when the tangents are not drawn.
SolutionStep point_step(const ExactValues& k, const GivenPoint& point)
{
    const std::string name = point_name(point);
    StepWriter step(heading(point));
    // Must come before `tangents` is dereferenced below.
    if (!point.tangents) {
        step.add(said(words(name + " non è dato: manca " + (point.xp ? "Yp" : "Xp") + point.number +
                            ", e un punto ha bisogno di entrambe le coordinate.")));
        return step.done();
    }
    const ExactPointTangents& t = *point.tangents;
    add_slope_equation(step, k, t, name);
    add_slope_parts(step, k, t);
    add_place(step, t, name);
    // Tested before `drawn`, so an inside point ends with the statement that it has no tangents,
    // not with the note on large numbers.
    if (t.place == PointPlace::inside)
        return step.done();
    // The slopes and tangents are left out here because the title has no text for the lines to be
    // compared with.
    if (!point.drawn) {
        step.add(said(words("I numeri sono troppo grandi per disegnare le tangenti condotte da " + name +
                            ", e il titolo non le riporta.")));
        return step.done();
    }
    add_slopes(step, t);
    add_tangents(step, k, t, point);
    return step.done();
}

} // namespace orvik::solution
