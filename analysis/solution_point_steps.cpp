// The steps of the tangents through a given point P: the lines through P, the resolving equation,
// the condition of tangency, where P lies, and the tangents.
#include "analysis/solution_lines.h"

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
    // Coordinates are shown as a pair or not at all; with one missing, the step's only line
    // explains the lack.
    if (point.xp && point.yp)
        text += "(" + typed_text(*point.xp) + ";" + typed_text(*point.yp) + ")";
    return text;
}

// The lines through P, and the system with the parabola that gives the equation of their slopes.
void add_slope_equation(StepWriter& step, const ExactValues& k, const ExactPointTangents& t, const std::string& name)
{
    const Formula xp = typed_operand(t.xp), yp = typed_operand(t.yp);
    // The values follow the order of the % marks, so Yp comes before Xp here, while the equation
    // below takes Xp first.
    step.add(worked(words("Fascio di rette per " + name + ": $y − Yp = m(x − Xp)$"),
                    put_in("⇒ y − % = m(x − %)", {yp, xp})));
    step.add(said(words("Mettendo a sistema la retta con la parabola ed eliminando $y$ si ottiene l'equazione "
                        "risolvente:")));
    step.add(worked(math("ax^2 + (b − m)x + (c + m·Xp − Yp) = 0"),
                    put_in("⇒ %·x^2 + (% − m)x + (% + m·% − %) = 0",
                           {typed_operand(k.a), typed_operand(k.b), typed_operand(k.c), xp, yp})));
    step.add(said(words("Condizione di tangenza: $Δ = 0$")));
    // Expanding (b − m)^2 − 4a(c + m·Xp − Yp) and collecting the powers of m gives m^2 − 2s·m +
    // (b^2 − 4ac + 4a·Yp), with s = b + 2a·Xp. For y = x^2 and P(0;-1), s is 0 and the constant is
    // −4, so the equation is m^2 − 4 = 0.
    const mpq_class constant = k.b * k.b - 4 * k.a * k.c + 4 * k.a * t.yp;
    const mpq_class linear = -2 * t.s;
    const std::optional<Formula> linear_written = exact(linear), constant_written = exact(constant);
    // Stays empty unless both coefficients can be written; the line then ends with the condition
    // in letters.
    Formula in_numbers;
    if (linear_written && constant_written)
        in_numbers = linked("⇒ ",
                            joined({sum_of_terms({{mpq_class(1), {}, math("m^2")},
                                                  {linear, *linear_written, math("m")},
                                                  {constant, *constant_written, {}}}),
                                    math(" = 0")}));
    step.add(worked(math("(b − m)^2 − 4a(c + m·Xp − Yp) = 0"), math("⇒ m^2 − 2(b + 2a·Xp)m + b^2 − 4ac + 4a·Yp = 0"),
                    std::move(in_numbers)));
}

// s, y(Xp) and Δ/4 = R, the parts of the slopes m = s ± √(Δ/4).
void add_slope_parts(StepWriter& step, const ExactValues& k, const ExactPointTangents& t)
{
    const Formula xp = typed_operand(t.xp);
    step.add(said(words("Le soluzioni sono $m = s ± √(Δ/4)$, con $s = b + 2a·Xp$ e $Δ/4$ il discriminante di questa "
                        "equazione diviso 4:")));
    // In the difference b^2 cancels and 4a can be taken out, which leaves 4a times the height of
    // the curve at Xp above Yp. These are identities in letters, so the line states no value.
    step.add(worked(math("Δ/4 = (b + 2a·Xp)^2 − (b^2 − 4ac + 4a·Yp)"), math("= 4a·(a·Xp^2 + b·Xp + c − Yp)"),
                    math("= 4a·(y(Xp) − Yp)")));
    // b opens the sum and needs no parentheses when negative, unlike the factors after it.
    step.add(number_line(math("s = b + 2a·Xp"), put_in("= % + 2·%·%", {typed(k.b), typed_operand(k.a), xp}), t.s));
    step.add(number_line(
        math("y(Xp) = a·Xp^2 + b·Xp + c"),
        put_in("= %·%^2 + %·% + %", {typed_operand(k.a), xp, typed_operand(k.b), xp, typed_operand(k.c)}), t.f));
    // The factor a makes the sign independent of the way the parabola opens: y = x^2 with P(0;-1)
    // gives 4·1·(0 + 1) = 4, and y = −x^2 with P(0;1) gives 4·(−1)·(0 − 1) = 4, both outside.
    step.add(number_line(math("Δ/4 = 4a·(y(Xp) − Yp)"),
                         put_in("= 4·%·(% − %)", {typed_operand(k.a), exact(t.f), typed_operand(t.yp)}), t.r));
}

// The sign of Δ/4 is put into words from t.place, not tested again on t.r, so the two must agree
// for the text to match the number above it.
void add_place(StepWriter& step, const ExactPointTangents& t, const std::string& name)
{
    switch (t.place) {
    case PointPlace::inside:
        step.add(said(
            words("Δ/4 < 0: " + name + " è interno alla parabola, e nessuna retta per " + name + " le è tangente.")));
        break;
    case PointPlace::on:
        step.add(said(words("Δ/4 = 0: " + name + " sta sulla parabola, e da " + name +
                            " si conducono due tangenti coincidenti: la tangente in " + name + ".")));
        break;
    case PointPlace::outside:
        step.add(said(
            words("Δ/4 > 0: " + name + " è esterno alla parabola, e le tangenti condotte da " + name + " sono due.")));
        break;
    }
}

void add_slopes(StepWriter& step, const ExactPointTangents& t)
{
    // With Δ/4 = 0 the root vanishes and both slopes are s, so a "±" line would say nothing.
    if (t.place == PointPlace::on) {
        step.add(number_line(math("m₁ = m₂ = s"), {}, t.s));
        return;
    }
    // The half-width is built as 0 + 1·√(Δ/4), which needs Δ/4 not to be negative; point_step
    // returns earlier for a point inside. With s = 0 and Δ/4 = 4 the slopes are −2 and 2, the
    // lower one always first.
    step.add(pair_line(math("m = s ± √(Δ/4)"), put_in("= % ± %", {exact(t.s), root_of(t.r)}), t.s, Surd(0, 1, t.r)));
    step.add(number_line(math("m₁ = s − √(Δ/4)"), {}, t.low.m));
    step.add(number_line(math("m₂ = s + √(Δ/4)"), {}, t.high.m));
}

// q = Yp − m·Xp for the tangent `names` ("q₁", "q₁ = q₂") with slope `slope` ("m₁").
SolutionLine intercept_line(const ExactPointTangents& t, const ExactLine& line, const std::string& names,
                            const std::string& slope)
{
    // Yp opens the expression and is written bare, while the slope and Xp are factors and get
    // parentheses when negative.
    return number_line(math(names + " = Yp − " + slope + "·Xp"),
                       put_in("= % − %·%", {typed(t.yp), exact_operand(line.m), typed_operand(t.xp)}), line.q);
}

SolutionLine tangent_through(const ExactLine& line, const std::string& index, const std::string& label,
                             const std::string& title_text)
{
    // The index goes on both m and q, so that the line refers to the slope and intercept worked
    // out just before it.
    return titled(tangent_line(math("y = m" + index + "x + q" + index), line, true), label, title_text);
}

// The tangents: one intercept each, or one for both when they coincide.
void add_tangents(StepWriter& step, const ExactPointTangents& t, const GivenPoint& point)
{
    const std::string first = "Tp" + point.number + "(1)", second = "Tp" + point.number + "(2)";
    // One intercept serves both tangents, but each still gets its own line, because the title has
    // a label and a text for each.
    if (t.place == PointPlace::on) {
        step.add(intercept_line(t, t.low, "q₁ = q₂", "m₁"));
        step.add(tangent_through(t.low, "₁", first, point.first_title));
        step.add(tangent_through(t.high, "₂", second, point.second_title));
        return;
    }
    // Each intercept comes right before the tangent that uses it.
    step.add(intercept_line(t, t.low, "q₁", "m₁"));
    step.add(tangent_through(t.low, "₁", first, point.first_title));
    step.add(intercept_line(t, t.high, "q₂", "m₂"));
    step.add(tangent_through(t.high, "₂", second, point.second_title));
}

} // namespace

// Goes as far as the point allows: a missing coordinate ends the step at once, a point inside ends
// it after its place is stated, and tangents absent from the title end it before the slopes. Each
// return hands over the lines written so far.
SolutionStep point_step(const ExactValues& k, const GivenPoint& point)
{
    const std::string name = point_name(point);
    StepWriter step(heading(point));
    if (!point.tangents) {
        // The caller makes this step only when at least one coordinate was typed, so if Xp is
        // there the missing one is Yp.
        step.add(said(words(name + " non è dato: manca " + (point.xp ? "Yp" : "Xp") + point.number +
                            ", e un punto ha bisogno di entrambe le coordinate.")));
        return step.done();
    }
    const ExactPointTangents& t = *point.tangents;
    add_slope_equation(step, k, t, name);
    add_slope_parts(step, k, t);
    add_place(step, t, name);
    // Δ/4 is negative here, so the slopes would need the root of a negative number.
    if (t.place == PointPlace::inside)
        return step.done();
    // Tested after the place, so the reader still learns how many tangents there are even when
    // none is written.
    if (!point.drawn) {
        step.add(said(words("I numeri sono troppo grandi per disegnare le tangenti condotte da " + name +
                            ", e il titolo non le riporta.")));
        return step.done();
    }
    add_slopes(step, t);
    add_tangents(step, t, point);
    return step.done();
}

} // namespace orvik::solution
