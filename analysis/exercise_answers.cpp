/*
 * Writes the statement of an exercise and the list of its answers. state_exercise picks a builder
 * by the exercise's kind; the builder composes the statement from marked pieces, has the exact
 * analysis, the line solver or the problem solver do the mathematics, and appends the results in
 * the order they are to be read. Each answer pairs a label with its exact values and the text that
 * shows them, and an answer made of words alone has no values.
 */
#include "analysis/exercise_answers.h"

#include "analysis/exercise_texts.h"
#include "analysis/line_problems.h"

namespace orvik {

namespace {

ExerciseAnswer point_answer(const std::string& name, const Surd& x, const Surd& y)
{
    return {name, {x, y}, point_text(name, x, y)};
}

ExerciseAnswer line_answer(const std::string& label, const ExactLine& line)
{
    return {label, {line.m, line.q}, line_text(line.m, line.q)};
}

// Marks a formula of a statement as one unit.
constexpr char unit_mark = '\x1f';

std::string unit(const std::string& formula)
{
    // The marks survive only until set_statement, which drops them from both the statement and its
    // units.
    return unit_mark + formula + unit_mark;
}

// The statement's units: words apart at their spaces, a formula whole with what is written against it.
void set_statement(Exercise& e, const std::string& marked)
{
    e.statement.clear();
    // Starting with one empty unit keeps back() valid from the first character on.
    e.statement_units.assign(1, "");
    bool in_formula = false;
    for (const char ch : marked) {
        if (ch == unit_mark) {
            in_formula = !in_formula;
            continue;
        }
        e.statement += ch;
        // A space outside a formula ends the unit and belongs to none, while one inside stays:
        // "punto P(1; 2), e" with the point marked gives "punto", "P(1; 2)," and "e". Joining the
        // units with single spaces gives the statement back.
        if (ch == ' ' && !in_formula)
            e.statement_units.emplace_back();
        else
            e.statement_units.back() += ch;
    }
}

std::string given_parabola(const Exercise& e)
{
    return "Data la parabola di equazione " + unit(parabola_text(e.a, e.b, e.c));
}

// A, B on the x axis, or the one point where it touches it, or none; then C on the y axis.
void axes_answers(Exercise& e, const ExactAnalysis& x)
{
    // The roots are vx ± √Δ/(2|a|). The absolute value keeps A on the left when a is negative too:
    // y = −x² + 4 has Δ = 16, vx = 0 and width 1/2, so A is at −2 and B at 2.
    const mpq_class width = 1 / (2 * abs(x.k.a));
    if (x.delta > 0) {
        e.answers.push_back(point_answer("A", Surd(x.vx, -width, x.delta), Surd(0)));
        e.answers.push_back(point_answer("B", Surd(x.vx, width, x.delta), Surd(0)));
    } else if (x.delta == 0) {
        e.answers.push_back(point_answer("A", x.vx, Surd(0)));
    } else {
        e.answers.push_back({"asse x", {}, "nessuna intersezione con l'asse x (\u0394 < 0)"});
    }
    // A parabola of this form crosses the y axis exactly once, at (0; c), so C is given whatever
    // the sign of Δ.
    e.answers.push_back(point_answer("C", Surd(0), x.k.c));
}

void analysis_exercise(Exercise& e)
{
    set_statement(e,
                  given_parabola(e) +
                      ", determina le coordinate del vertice e del fuoco, l'equazione dell'asse di simmetria e della "
                      "direttrice e i punti di intersezione con gli assi cartesiani; poi rappresentala graficamente.");
    e.drawing = true;
    // One analysis serves all the answers; the axis reuses vx, the abscissa that the vertex and
    // the focus share.
    const ExactAnalysis x = exact_analysis(exercise_values(e));
    e.answers.push_back(point_answer("V", x.vx, x.vy));
    e.answers.push_back(point_answer("F", x.vx, x.fy));
    e.answers.push_back({"asse", {x.vx}, "asse: x = " + rational_text(x.vx)});
    e.answers.push_back({"d", {x.yd}, "direttrice: y = " + rational_text(x.yd)});
    axes_answers(e, x);
}

void tangent_exercise(Exercise& e)
{
    set_statement(e, given_parabola(e) +
                         ", scrivi l'equazione della retta tangente alla parabola nel suo punto di "
                         "ascissa " +
                         unit("x\u2080 = " + rational_text(e.x0)) + ".");
    const ExactAnalysis x = exact_analysis(exercise_values(e));
    // to1 is present because exercise_values passes x₀ on as Xo1 for this kind of exercise; for
    // another kind it would be empty and must not be dereferenced.
    e.answers.push_back(point_answer("T", x.to1->xo, x.to1->y0));
    e.answers.push_back(line_answer("tangente", x.to1->line));
}

// Where the tangent of slope m touches: x = (m − b)/2a.
ExerciseAnswer touching_point(const std::string& name, const Exercise& e, const Surd& m)
{
    // Solves 2ax + b = m for x, dividing the rational part and the factor of the root separately
    // so that the root stays exact. For y = x² and m = −√4, x = −(1/2)√4 = −1, and the point is
    // (−1; 1).
    const Surd x((m.p() - e.b) / (2 * e.a), m.q() / (2 * e.a), m.r());
    return point_answer(name, x, parabola_at(e.a, e.b, e.c, x));
}

void point_exercise(Exercise& e)
{
    set_statement(e, given_parabola(e) +
                         ", scrivi le equazioni delle rette tangenti alla parabola condotte dal punto " +
                         unit(point_text("P", e.xp, e.yp)) + " e determina i punti di tangenza.");
    const ExactAnalysis x = exact_analysis(exercise_values(e));
    // Expects P outside the parabola: inside it the two lines are never filled in, and on it both
    // are the same tangent. Each line is followed by its own point of contact, the smaller slope
    // first, so T₁ belongs to low and T₂ to high.
    e.answers.push_back(line_answer("tangente", x.tp1->low));
    e.answers.push_back(touching_point("T\u2081", e, x.tp1->low.m));
    e.answers.push_back(line_answer("tangente", x.tp1->high));
    e.answers.push_back(touching_point("T\u2082", e, x.tp1->high.m));
}

std::string problem_statement(const ProblemGivens& g)
{
    const std::string start = "Determina l'equazione della parabola, con asse parallelo all'asse y, ";
    switch (g.kind) {
        case ProblemKind::three_points:
            return start + "passante per i punti " + unit(point_text("A", g["Ax"], g["Ay"])) + ", " +
                   unit(point_text("B", g["Bx"], g["By"])) + " e " + unit(point_text("C", g["Cx"], g["Cy"])) + ".";
        case ProblemKind::vertex_point:
            return start + "di vertice " + unit(point_text("V", g["Vx"], g["Vy"])) + " e passante per il punto " +
                   unit(point_text("P", g["Px"], g["Py"])) + ".";
        case ProblemKind::focus_directrix:
            return start + "di fuoco " + unit(point_text("F", g["Fx"], g["Fy"])) + " e direttrice d di equazione " +
                   unit("y = " + rational_text(g["k"])) + "; poi rappresentala graficamente.";
        default: return start + ".";
    }
}

void problem_exercise(Exercise& e)
{
    set_statement(e, problem_statement(*e.problem));
    // Only the statement for a focus and directrix asks for a graph, so the flag has to follow the
    // wording in problem_statement.
    e.drawing = e.problem->kind == ProblemKind::focus_directrix;
    const ProblemSolution found = solve_problem(*e.problem);
    e.answers.push_back({"parabola", {found.a, found.b, found.c}, parabola_text(found.a, found.b, found.c)});
}

void meeting_answers(Exercise& e, const LineMeeting& meeting)
{
    // P and Q, since A and B name where the parabola meets the x axis.
    const char* names[] = {"P", "Q"};
    // A line that misses the parabola has no points and adds no answers here. A tangent's single
    // point is named T, while a secant's two take P and Q in the order line_meeting returns them.
    for (std::size_t i = 0; i < meeting.points.size(); ++i) {
        const std::string name = meeting.position == LinePosition::tangent ? "T" : names[i];
        e.answers.push_back(point_answer(name, meeting.points[i].x, meeting.points[i].y));
    }
}

std::string given_line(const Exercise& e)
{
    return given_parabola(e) + " e la retta r di equazione " + unit(line_text(e.m, e.q));
}

void line_exercise(Exercise& e)
{
    set_statement(e, given_line(e) + ", stabilisci la posizione della retta rispetto alla parabola e determina gli "
                                     "eventuali punti di intersezione.");
    const LineMeeting meeting = line_meeting(e.a, e.b, e.c, e.m, e.q);
    // Δ here is the discriminant of the equation that sets line and parabola equal, not the
    // parabola's own.
    e.answers.push_back({"\u0394", {meeting.delta}, "\u0394 = " + rational_text(meeting.delta)});
    e.answers.push_back({"posizione", {}, "la retta \u00e8 " + position_name(meeting.position)});
    meeting_answers(e, meeting);
}

void area_exercise(Exercise& e)
{
    set_statement(e, given_line(e) +
                         ", determina i punti P e Q in cui la retta interseca la parabola e calcola "
                         "l'area del segmento parabolico che essa delimita; poi rappresentalo graficamente.");
    e.drawing = true;
    const LineMeeting meeting = line_meeting(e.a, e.b, e.c, e.m, e.q);
    // The statement speaks of P and Q, and meeting_answers uses those names only when the line is
    // not a tangent, so this exercise needs a line that cuts the parabola twice.
    meeting_answers(e, meeting);
    e.answers.push_back({"area", {meeting.area}, "area = " + surd_text(meeting.area)});
}

} // namespace

Surd parabola_at(const mpq_class& a, const mpq_class& b, const mpq_class& c, const Surd& x)
{
    // (p + q√r)² = p² + q²r + 2pq√r.
    const mpq_class& p = x.p();
    const mpq_class& q = x.q();
    // The rational terms and the factors of √r are collected apart, so the result keeps the
    // radicand of x. For y = x² at 1 + √2 this gives 1 + 2 = 3 and 2·1·1 = 2, that is 3 + 2√2.
    return Surd(a * (p * p + q * q * x.r()) + b * p + c, 2 * a * p * q + b * q, x.r());
}

ExactValues exercise_values(const Exercise& e)
{
    ExactValues v;
    v.a = e.a;
    v.b = e.b;
    v.c = e.c;
    // Optional values left unset make exact_analysis skip the matching tangents, so x₀ and P are
    // passed on only for the kinds that ask about them.
    if (e.kind == ExerciseKind::tangent_at)
        v.Xo1 = e.x0;
    if (e.kind == ExerciseKind::tangents_from_point) {
        v.Xp1 = e.xp;
        v.Yp1 = e.yp;
    }
    return v;
}

void state_exercise(Exercise& e)
{
    // The builders only append, so without this a second call on the same exercise would repeat
    // its answers.
    e.answers.clear();
    switch (e.kind) {
        case ExerciseKind::analysis: return analysis_exercise(e);
        case ExerciseKind::tangent_at: return tangent_exercise(e);
        case ExerciseKind::tangents_from_point: return point_exercise(e);
        // These three share a builder that reads everything from e.problem, which must therefore
        // be set; its own kind selects the wording.
        case ExerciseKind::three_points:
        case ExerciseKind::vertex_point:
        case ExerciseKind::focus_directrix: return problem_exercise(e);
        case ExerciseKind::line_position: return line_exercise(e);
        case ExerciseKind::segment_area: return area_exercise(e);
    }
}

} // namespace orvik
