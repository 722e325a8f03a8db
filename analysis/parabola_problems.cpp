/*
 * Finds, in exact rationals, the a, b and c of a parabola with vertical axis from points, a
 * vertex, a focus, a directrix or an axis. One table ties each problem kind to its ordered fields:
 * typed texts are read into values in that order, and the solvers fetch those values by name
 * through the same table. solve_problem picks the solver for the kind, and each solver rules out
 * the cases that would divide by zero before it divides. Solvers end in refused, which carries a
 * message, or in found, which still turns away a = 0. found_coefficients then turns a solution
 * into the values for a plot.
 */
#include "analysis/parabola_problems.h"

#include <initializer_list>
#include <stdexcept>
#include <tuple>

#include "analysis/exact_number.h"

namespace orvik {

namespace {

struct Point {
    mpq_class x, y;
};

bool same(const Point& p, const Point& q)
{
    return p.x == q.x && p.y == q.y;
}

// The message must not be empty, since an empty refusal is what marks a solution as found. a, b
// and c stay 0.
ProblemSolution refused(const ProblemGivens& givens, std::string why)
{
    ProblemSolution s;
    s.givens = givens;
    s.refusal = std::move(why);
    return s;
}

ProblemSolution found(const ProblemGivens& givens, const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    // Solvers can reach this with a = 0 from valid-looking input: V(0, 0) and P(3, 0) give a = 0/9
    // = 0, a horizontal line.
    if (a == 0)
        return refused(givens, straight_line_refusal);
    ProblemSolution s;
    s.givens = givens;
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}

// y = a(x − xv)² + yv written out: b = −2a·xv, c = a·xv² + yv.
ProblemSolution from_vertex(const ProblemGivens& givens, const mpq_class& a, const Point& v)
{
    // With a = 2 and V(3, 1): b = −12 and c = 18 + 1 = 19.
    return found(givens, a, -2 * a * v.x, a * v.x * v.x + v.y);
}

// The name is the prefix of two fields, so "A" reads "Ax" and "Ay"; a problem without those fields
// makes the lookup throw.
Point point(const ProblemGivens& g, const char* name)
{
    const std::string n(name);
    return {g[n + "x"], g[n + "y"]};
}

// Why two of the points give no parabola: the same point twice, or one above the other.
std::optional<std::string> pair_fault(const Point& p, const Point& q, const std::string& names, const char* distinct)
{
    // Tested before the abscissas, because coinciding points also share their abscissa and would
    // get the wrong reason.
    if (same(p, q))
        return names + " coincidono: servono " + distinct;
    if (p.x == q.x)
        return names + " hanno la stessa ascissa: nessuna parabola con asse verticale passa per entrambi";
    return std::nullopt;
}

ProblemSolution three_points(const ProblemGivens& g)
{
    const Point A = point(g, "A"), B = point(g, "B"), C = point(g, "C");
    // All three pairs are checked first, as each difference of abscissas is a divisor below. The
    // first faulty pair gives the message.
    for (const auto& [p, q, names] : {std::tuple{&A, &B, "A e B"}, {&A, &C, "A e C"}, {&B, &C, "B e C"}})
        if (const auto fault = pair_fault(*p, *q, names, "tre punti distinti"))
            return refused(g, *fault);
    // The slopes of AB and AC differ by a·(xC − xB): equal slopes, a line.
    const mpq_class ab = (B.y - A.y) / (B.x - A.x), ac = (C.y - A.y) / (C.x - A.x);
    if (ab == ac)
        return refused(g, "A, B e C sono allineati: nessuna parabola con asse verticale passa per i tre punti");
    // The slope of AB is a·(xA + xB) + b, which yields b once a is known. For A(0, 1), B(1, 2),
    // C(2, 5): ab = 1, ac = 2, so a = 1, b = 0, c = 1.
    const mpq_class a = (ac - ab) / (C.x - B.x);
    const mpq_class b = ab - a * (A.x + B.x);
    return found(g, a, b, A.y - a * A.x * A.x - b * A.x);
}

ProblemSolution vertex_point(const ProblemGivens& g)
{
    const Point V = point(g, "V"), P = point(g, "P");
    if (same(V, P))
        return refused(g, "P coincide con V: serve un punto della parabola diverso dal vertice");
    // Equal abscissas would make dx zero, and dx squared is the divisor of a.
    if (P.x == V.x)
        return refused(g, "P ha l'ascissa di V ma un'altra ordinata: nessuna parabola di vertice V passa per P");
    const mpq_class dx = P.x - V.x;
    return from_vertex(g, (P.y - V.y) / (dx * dx), V);
}

// The focus lies 1/(4a) above the vertex, the directrix as far below it.
ProblemSolution focus_directrix(const ProblemGivens& g)
{
    const Point F = point(g, "F");
    const mpq_class& k = g["k"];
    if (F.y == k)
        return refused(g, "F sta sulla direttrice: il fuoco non pu\u00f2 appartenere alla direttrice");
    // Focus and directrix are 1/(2a) apart, with sign, so a focus below the directrix gives a
    // negative a. The vertex is midway: F(0, 3) and k = 1 give a = 1/4 and V(0, 2).
    return from_vertex(g, 1 / (2 * (F.y - k)), {F.x, (F.y + k) / 2});
}

ProblemSolution vertex_focus(const ProblemGivens& g)
{
    const Point V = point(g, "V"), F = point(g, "F");
    if (same(V, F))
        return refused(g, "V e F coincidono: il fuoco \u00e8 un punto diverso dal vertice");
    // Once the abscissas agree, the ordinates must differ, since coinciding points were refused
    // above; the divisor below is therefore not zero.
    if (V.x != F.x)
        return refused(g, "V e F hanno ascisse diverse: il fuoco sta sull'asse, sulla verticale del vertice");
    return from_vertex(g, 1 / (4 * (F.y - V.y)), V);
}

ProblemSolution vertex_directrix(const ProblemGivens& g)
{
    const Point V = point(g, "V");
    const mpq_class& k = g["k"];
    if (V.y == k)
        return refused(g, "V sta sulla direttrice: il vertice non pu\u00f2 appartenere alla direttrice");
    return from_vertex(g, 1 / (4 * (V.y - k)), V);
}

// y = a(x − h)² + q through A and B: two equations in a and q.
ProblemSolution axis_two_points(const ProblemGivens& g)
{
    const mpq_class& h = g["h"];
    const Point A = point(g, "A"), B = point(g, "B");
    // Comes before pair_fault, which would otherwise report such points as coinciding or sharing
    // an abscissa. A single point on the axis is fine: it is the vertex, at squared distance 0.
    if (A.x == h && B.x == h)
        return refused(g, "A e B stanno entrambi sull'asse x = h: servono due punti distinti fuori dall'asse");
    if (const auto fault = pair_fault(A, B, "A e B", "due punti distinti"))
        return refused(g, *fault);
    const mpq_class da = (A.x - h) * (A.x - h), db = (B.x - h) * (B.x - h);
    // Equal squared distances mean mirrored points here, because pair_fault has already excluded
    // equal abscissas. Both branches on da == db must precede the division by da − db.
    if (da == db && A.y == B.y)
        return refused(g, "A e B sono simmetrici rispetto all'asse: danno una sola condizione, servono due punti "
                          "non simmetrici");
    if (da == db)
        return refused(g, "A e B sono simmetrici rispetto all'asse ma hanno ordinate diverse: nessuna parabola con "
                          "quest'asse passa per entrambi");
    // Subtracting A.y = a·da + q and B.y = a·db + q removes q. With h = 1, A(2, 3), B(3, 9): da =
    // 1, db = 4, a = −6/−3 = 2, q = 1.
    const mpq_class a = (A.y - B.y) / (da - db);
    return from_vertex(g, a, {h, A.y - a * da});
}

// The parabola is given: only a = 0 is refused.
ProblemSolution given_parabola(const ProblemGivens& g)
{
    // Tested ahead of found so that the message speaks of the given a. The line or slope values
    // take no part here and travel on in the solution's givens.
    if (g["a"] == 0)
        return refused(g, "a = 0: y = bx + c \u00e8 una retta, non una parabola");
    return found(g, g["a"], g["b"], g["c"]);
}

std::vector<ProblemField> point_fields(const std::string& name, const std::string& what)
{
    return {{name + "x", "ascissa " + what}, {name + "y", "ordinata " + what}};
}

std::vector<ProblemField> joined(std::initializer_list<std::vector<ProblemField>> parts)
{
    std::vector<ProblemField> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The order of the joined parts fixes the order of the values: axis_two_points expects h, Ax, Ay,
// Bx, By. Field names must match the strings the solvers look up.
std::vector<ProblemDescription> make_problems()
{
    const auto A = point_fields("A", "del punto A"), B = point_fields("B", "del punto B");
    const auto C = point_fields("C", "del punto C"), V = point_fields("V", "del vertice V");
    const auto P = point_fields("P", "del punto P"), F = point_fields("F", "del fuoco F");
    const std::vector<ProblemField> k{{"k", "direttrice y = k"}}, h{{"h", "asse x = h"}};
    const std::vector<ProblemField> abc{{"a", "coefficiente a della parabola"},
                                        {"b", "coefficiente b della parabola"},
                                        {"c", "coefficiente c della parabola"}};
    const std::vector<ProblemField> line{{"m", "coefficiente angolare m della retta y = mx + q"},
                                         {"q", "termine noto q della retta y = mx + q"}};
    const std::vector<ProblemField> slope{{"mt", "coefficiente angolare delle tangenti"}};
    return {
        {ProblemKind::three_points, "Passante per tre punti A, B, C", joined({A, B, C})},
        {ProblemKind::vertex_point, "Di vertice V e passante per P", joined({V, P})},
        {ProblemKind::focus_directrix, "Di fuoco F e direttrice y = k", joined({F, k})},
        {ProblemKind::vertex_focus, "Di vertice V e fuoco F", joined({V, F})},
        {ProblemKind::vertex_directrix, "Di vertice V e direttrice y = k", joined({V, k})},
        {ProblemKind::axis_two_points, "Di asse x = h e passante per A e B", joined({h, A, B})},
        {ProblemKind::line_parabola, "Retta e parabola", joined({abc, line})},
        {ProblemKind::slope_tangent, "Tangenti di coefficiente angolare dato", joined({abc, slope})},
    };
}

} // namespace

bool gives_the_parabola(ProblemKind kind)
{
    return kind == ProblemKind::line_parabola || kind == ProblemKind::slope_tangent;
}

const std::vector<ProblemDescription>& parabola_problems()
{
    // Built on the first call and kept for the whole run, so references handed out by
    // description_of stay valid.
    static const std::vector<ProblemDescription> problems = make_problems();
    return problems;
}

const ProblemDescription& description_of(ProblemKind kind)
{
    for (const ProblemDescription& d : parabola_problems())
        if (d.kind == kind)
            return d;
    // Reached when a kind has no entry in make_problems, so a new ProblemKind needs one there.
    throw std::logic_error("a problem without a description");
}

const mpq_class& ProblemGivens::operator[](const std::string& name) const
{
    const std::vector<ProblemField>& fields = description_of(kind).fields;
    // Bounded by both sizes, so a givens with too few values ends in the throw below instead of
    // reading past the end.
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i)
        if (fields[i].name == name)
            return values[i];
    throw std::logic_error("no value " + name + " in this problem");
}

std::optional<ProblemGivens> givens_of_texts(ProblemKind kind, const std::vector<std::string>& texts)
{
    if (texts.size() != description_of(kind).fields.size())
        return std::nullopt;
    ProblemGivens givens{kind, {}};
    // One unreadable text discards the whole set; no partly filled givens is returned.
    for (const std::string& text : texts) {
        const std::optional<mpq_class> value = exact_of_text(text);
        if (!value)
            return std::nullopt;
        givens.values.push_back(*value);
    }
    return givens;
}

// Does not check for a refusal: a refused solution would put zeros in a, b and c, so test found()
// first.
CoefficientSet found_coefficients(const ProblemSolution& solution, CoefficientSet others)
{
    others.a = nearest_double(solution.a);
    others.b = nearest_double(solution.b);
    others.c = nearest_double(solution.c);
    // Any typed texts in others belong to its former coefficients, not to the ones found.
    others.typed.a = others.typed.b = others.typed.c = "";
    others.exact = ExactCoefficients{solution.a, solution.b, solution.c};
    return others;
}

ProblemSolution solve_problem(const ProblemGivens& g)
{
    // Checked once here, so the solvers can look up their fields by name without testing for
    // missing values.
    if (g.values.size() != description_of(g.kind).fields.size())
        throw std::logic_error("a problem with the wrong number of values");
    switch (g.kind) {
        case ProblemKind::three_points: return three_points(g);
        case ProblemKind::vertex_point: return vertex_point(g);
        case ProblemKind::focus_directrix: return focus_directrix(g);
        case ProblemKind::vertex_focus: return vertex_focus(g);
        case ProblemKind::vertex_directrix: return vertex_directrix(g);
        case ProblemKind::axis_two_points: return axis_two_points(g);
        case ProblemKind::line_parabola:
        case ProblemKind::slope_tangent: return given_parabola(g);
    }
    throw std::logic_error("an unknown problem");
}

} // namespace orvik
