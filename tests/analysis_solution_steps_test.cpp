// The worked solution's steps: the written formulas they are made of, the lines of the worked
// example and of the analysis' edge cases, and every result against the title of the same values.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "analysis/derivative.h"
#include "analysis/solution_steps.h"
#include "analysis/title.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::Values;

// --- written formulas -------------------------------------------------------------------------

using Kind = MathPiece::Kind;

std::vector<Kind> kinds(const Formula& formula)
{
    std::vector<Kind> out;
    for (const MathPiece& piece : formula)
        out.push_back(piece.kind);
    return out;
}

TEST(WrittenFormula, LettersAreVariablesExponentsRaisedAndValuesUpright)
{
    const Formula f = math("Δ = b^2 − 4ac + %", {"1e+06"});
    EXPECT_EQ(kinds(f), (std::vector<Kind>{Kind::text, Kind::variable, Kind::power, Kind::text, Kind::variable,
                                           Kind::text}));
    EXPECT_EQ(f[1].text, "b");
    EXPECT_EQ(f[2].text, "2");
    EXPECT_EQ(f[4].text, "ac");
    EXPECT_EQ(f[5].text, " + 1e+06");   // the value's "e" stays upright, part of the number
}

TEST(WrittenFormula, FractionsHoldFormulasAndTakeValuesInOrder)
{
    const Formula f = math("V({−%|2·%} ; x)", {"(-2)", "1"});
    ASSERT_EQ(kinds(f), (std::vector<Kind>{Kind::variable, Kind::text, Kind::fraction, Kind::text, Kind::variable,
                                           Kind::text}));
    EXPECT_EQ(plain_text(f[2].over), "−(-2)");
    EXPECT_EQ(plain_text(f[2].under), "2·1");
}

TEST(WrittenFormula, WordsKeepLettersUprightOutsideMathSegments)
{
    const Formula f = words("Qui $a$ = %, $y=$4.00$x$-12.00", {"3"});
    EXPECT_EQ(kinds(f), (std::vector<Kind>{Kind::text, Kind::variable, Kind::text, Kind::variable, Kind::text,
                                           Kind::variable, Kind::text}));
    EXPECT_EQ(f[0].text, "Qui ");
    EXPECT_EQ(f[2].text, " = 3, ");
    EXPECT_EQ(plain_text(words("$y=-x$-0.25 e $x^2$")), "y=-x-0.25 e x²");
}

TEST(WrittenFormula, PlainTextGroupsCompoundPartsOfAFraction)
{
    const struct {
        Formula formula;
        const char* plain;
    } cases[] = {
        {math("{−b|2a}"), "−b/2a"},
        {math("{1 − Δ|4a}"), "(1 − Δ)/4a"},
        {math("−{1 + %|4·%}", {"16.00", "1"}), "−(1 + 16.00)/(4·1)"},
        {math("{−%|2·%}", {"(-2)", "(-1)"}), "(−(-2))/(2·(-1))"},
        {math("x^n + y^3"), "x^n + y³"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain_text(c.formula), c.plain);
}

TEST(WrittenFormula, MoreValuesNamedThanGivenIsAProgramError)
{
    EXPECT_THROW(math("% + %", {"1"}), std::logic_error);
}

// --- the lines of the solution ----------------------------------------------------------------

struct Solved {
    ParabolaAnalysis analysis;
    FormulaTexts texts;
    std::string derivative;
    std::vector<SolutionStep> steps;
};

// The chain a plot window goes through, then the steps.
Solved solve(const CoefficientSet& values)
{
    const auto analysis = analyse(values);
    if (!analysis)
        throw std::invalid_argument("refused values");
    Solved s{*analysis, make_texts(analysis->coef, *analysis), "", {}};
    s.derivative = Orvik_der::deriv(expression_text(s.texts));
    s.steps = solution_steps(s.analysis, s.texts, s.derivative);
    return s;
}

// The solution as a student reads it on one line per line: "## heading", then words, or the
// worked parts side by side.
std::vector<std::string> transcript(const std::vector<SolutionStep>& steps)
{
    std::vector<std::string> out;
    for (const SolutionStep& step : steps) {
        out.push_back("## " + step.heading);
        for (const SolutionLine& line : step.lines) {
            if (!line.words.empty()) {
                out.push_back(plain_text(line.words));
                continue;
            }
            std::string text = plain_text(line.formula);
            for (const Formula* part : {&line.substitution, &line.result})
                if (!part->empty())
                    text += " " + plain_text(*part);
            out.push_back(text);
        }
    }
    return out;
}

TEST(SolutionSteps, WorkedExampleLineByLine)
{
    const std::vector<std::string> expected{
        "## Equazione",
        "y = ax² + bx + c = 1·x² + (-2)·x + (-3) = x²-2x-3",
        "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. "
        "Qui a = 1 ≠ 0, e la parabola volge la concavità verso l'alto.",
        "## Discriminante",
        "Δ = b² − 4ac = (-2)² − 4·1·(-3) = 16.00",
        "## Vertice",
        "V(−b/2a ; −Δ/4a) = V((−(-2))/(2·1) ; −16.00/(4·1)) = V(1.00;-4.00)",
        "## Fuoco",
        "F(−b/2a ; (1 − Δ)/4a) = F((−(-2))/(2·1) ; (1 − 16.00)/(4·1)) = F(1.00;-3.75)",
        "## Asse di simmetria",
        "x = −b/2a = (−(-2))/(2·1) = 1.00",
        "## Direttrice",
        "y = −(1 + Δ)/4a = −(1 + 16.00)/(4·1) = -4.25",
        "## Derivata",
        "La pendenza della tangente nel punto di ascissa x (nel titolo Dy):",
        "y' = 2ax + b = 2·1·x + (-2) = 2x - 2",
        "## To1: tangente nel punto di ascissa Xo1 = 3",
        "y(Xo) = a·Xo² + b·Xo + c = 1·3² + (-2)·3 + (-3) = 0.00",
        "Punto di tangenza: (3;0.00).",
        "m = 2a·Xo + b = 2·1·3 + (-2) = 4.00",
        "La retta per il punto con pendenza m, scritta poi come y = mx + q:",
        "y = m(x − Xo) + y(Xo) = 4.00(x − 3) + 0.00 = 4.00x-12.00",
        "## To2: tangente nel punto di ascissa Xo2 = -1",
        "y(Xo) = a·Xo² + b·Xo + c = 1·(-1)² + (-2)·(-1) + (-3) = 0.00",
        "Punto di tangenza: (-1;0.00).",
        "m = 2a·Xo + b = 2·1·(-1) + (-2) = -4.00",
        "La retta per il punto con pendenza m, scritta poi come y = mx + q:",
        "y = m(x − Xo) + y(Xo) = -4.00(x − (-1)) + 0.00 = -4.00x-4.00",
        "## Tp1(1), Tp1(2): tangenti per P1(1;-5)",
        "La retta per P1 con pendenza m:",
        "y = m(x − Xp) + Yp = m(x − 1) + (-5)",
        "Messa a sistema con la parabola, togliendo y:",
        "ax² + (b − m)x + (c + m·Xp − Yp) = 0 ⇒ 1·x² + ((-2) − m)x + ((-3) + m·1 − (-5)) = 0",
        "La retta è tangente quando il sistema ha una sola soluzione, cioè quando il discriminante è nullo:",
        "m² − 2(b + 2a·Xp)m + (b² − 4ac + 4a·Yp) = 0 ⇒ m² − 2((-2) + 2·1·1)m + ((-2)² − 4·1·(-3) + 4·1·(-5)) = 0",
        "Le soluzioni sono m = s ± √R, con:",
        "s = b + 2a·Xp = (-2) + 2·1·1 = 0.00",
        "y(Xp) = a·Xp² + b·Xp + c = 1·1² + (-2)·1 + (-3) = -4.00",
        "R = 4a·(y(Xp) − Yp) = 4·1·(-4.00 − (-5)) = 4.00",
        "R > 0: P1 è esterno alla parabola; due tangenti, la pendenza minore per prima.",
        "m₁ = s − √R = 0.00 − √4.00 = -2.00",
        "m₂ = s + √R = 0.00 + √4.00 = 2.00",
        "y = m₁(x − Xp) + Yp = -2.00(x − 1) + (-5) = -2.00x-3.00",
        "y = m₂(x − Xp) + Yp = 2.00(x − 1) + (-5) = 2.00x-7.00",
        "## Tp2(1), Tp2(2): tangenti per P2(0;-4)",
        "La retta per P2 con pendenza m:",
        "y = m(x − Xp) + Yp = m(x − 0) + (-4)",
        "Messa a sistema con la parabola, togliendo y:",
        "ax² + (b − m)x + (c + m·Xp − Yp) = 0 ⇒ 1·x² + ((-2) − m)x + ((-3) + m·0 − (-4)) = 0",
        "La retta è tangente quando il sistema ha una sola soluzione, cioè quando il discriminante è nullo:",
        "m² − 2(b + 2a·Xp)m + (b² − 4ac + 4a·Yp) = 0 ⇒ m² − 2((-2) + 2·1·0)m + ((-2)² − 4·1·(-3) + 4·1·(-4)) = 0",
        "Le soluzioni sono m = s ± √R, con:",
        "s = b + 2a·Xp = (-2) + 2·1·0 = -2.00",
        "y(Xp) = a·Xp² + b·Xp + c = 1·0² + (-2)·0 + (-3) = -3.00",
        "R = 4a·(y(Xp) − Yp) = 4·1·(-3.00 − (-4)) = 4.00",
        "R > 0: P2 è esterno alla parabola; due tangenti, la pendenza minore per prima.",
        "m₁ = s − √R = -2.00 − √4.00 = -4.00",
        "m₂ = s + √R = -2.00 + √4.00 = 0.00",
        "y = m₁(x − Xp) + Yp = -4.00(x − 0) + (-4) = -4.00x-4.00",
        "y = m₂(x − Xp) + Yp = 0.00(x − 0) + (-4) = 0.00x-4.00",
    };
    const std::vector<std::string> got = transcript(solve(testing_values::worked_example()).steps);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i;
}

// Whether `wanted` stands in `lines` in this order, other lines allowed in between.
::testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        while (at < lines.size() && lines[at] != w)
            ++at;
        if (at == lines.size()) {
            std::string all;
            for (const std::string& l : lines)
                all += "\n  " + l;
            return ::testing::AssertionFailure() << "missing, or out of order: " << w << "\nin:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

struct EdgeCase {
    const char* name;
    CoefficientSet values;
    std::vector<std::string> lines;   // in this order, among the others
    std::vector<std::string> absent;  // nowhere
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolutionEdgeCases : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(SolutionEdgeCases, GiveTheExpectedLines)
{
    const std::vector<std::string> got = transcript(solve(GetParam().values).steps);
    EXPECT_TRUE(in_order(got, GetParam().lines));
    for (const std::string& line : GetParam().absent)
        for (const std::string& g : got)
            EXPECT_EQ(g.find(line), std::string::npos) << g;
}

INSTANTIATE_TEST_SUITE_P(
    Analysis, SolutionEdgeCases,
    ::testing::Values(
        EdgeCase{"x_squared_has_its_vertex_at_a_plain_zero",
                 Values{.a = 1},
                 {"y = ax² + bx + c = 1·x² + 0·x + 0 = x²",
                  "Δ = b² − 4ac = 0² − 4·1·0 = 0.00",
                  "V(−b/2a ; −Δ/4a) = V(−0/(2·1) ; −0.00/(4·1)) = V(0.00;0.00)",
                  "F(−b/2a ; (1 − Δ)/4a) = F(−0/(2·1) ; (1 − 0.00)/(4·1)) = F(0.00;0.25)",
                  "x = −b/2a = −0/(2·1) = 0.00",
                  "y = −(1 + Δ)/4a = −(1 + 0.00)/(4·1) = -0.25",
                  "y' = 2ax + b = 2·1·x + 0 = 2x"},
                 {"To1", "Tp1", "Tp2", "-0.00"}},
        EdgeCase{"point_on_the_curve_has_one_tangent_counted_twice",
                 Values{.a = 1, .Xp1 = 0, .Yp1 = 0},
                 {"## Tp1(1), Tp1(2): tangenti per P1(0;0)",
                  "R = 4a·(y(Xp) − Yp) = 4·1·(0.00 − 0) = 0.00",
                  "R = 0: P1 sta sulla parabola; c'è una sola tangente, contata due volte (m₁ = m₂ = s).",
                  "m₁ = s − √R = 0.00 − √0.00 = 0.00",
                  "m₂ = s + √R = 0.00 + √0.00 = 0.00",
                  "y = m₁(x − Xp) + Yp = 0.00(x − 0) + 0 = 0.00x",
                  "y = m₂(x − Xp) + Yp = 0.00(x − 0) + 0 = 0.00x"},
                 {"R > 0", "R < 0"}},
        EdgeCase{"point_on_a_downward_curve_shows_a_plain_zero_radicand",
                 Values{.a = -1, .Xp2 = 1, .Yp2 = -1},
                 {"R = 4a·(y(Xp) − Yp) = 4·(-1)·(-1.00 − (-1)) = 0.00",
                  "R = 0: P2 sta sulla parabola; c'è una sola tangente, contata due volte (m₁ = m₂ = s).",
                  "y = m₁(x − Xp) + Yp = -2.00(x − 1) + (-1) = -2.00x+1.00"},
                 {"-0.00"}},
        EdgeCase{"point_inside_has_no_tangent_in_words",
                 Values{.a = 1, .Xp1 = 0, .Yp1 = 1},
                 {"## Tp1(1), Tp1(2): tangenti per P1(0;1)",
                  "s = b + 2a·Xp = 0 + 2·1·0 = 0.00",
                  "R = 4a·(y(Xp) − Yp) = 4·1·(0.00 − 1) = -4.00",
                  "R < 0: P1 è interno alla parabola, e nessuna retta per P1 le è tangente."},
                 {"m₁", "m₂"}},
        EdgeCase{"point_with_one_coordinate_is_not_given",
                 Values{.a = 1, .Xp1 = 2, .Yp2 = 3},
                 {"## Tp1(1), Tp1(2): tangenti per P1",
                  "P1 non è dato: manca Yp1, e un punto ha bisogno di entrambe le coordinate.",
                  "## Tp2(1), Tp2(2): tangenti per P2",
                  "P2 non è dato: manca Xp2, e un punto ha bisogno di entrambe le coordinate."},
                 {"R =", "m₁"}},
        EdgeCase{"tangent_at_zero_abscissa",
                 Values{.a = 1, .Xo2 = 0},
                 {"## To2: tangente nel punto di ascissa Xo2 = 0",
                  "y(Xo) = a·Xo² + b·Xo + c = 1·0² + 0·0 + 0 = 0.00",
                  "Punto di tangenza: (0;0.00).",
                  "m = 2a·Xo + b = 2·1·0 + 0 = 0.00",
                  "y = m(x − Xo) + y(Xo) = 0.00(x − 0) + 0.00 = 0.00x"},
                 {"To1"}},
        EdgeCase{"negative_a_opens_downwards",
                 Values{.a = -1, .Xo1 = 1, .Xp2 = 0, .Yp2 = 1},
                 {"y = ax² + bx + c = (-1)·x² + 0·x + 0 = -x²",
                  "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. "
                  "Qui a = -1 ≠ 0, e la parabola volge la concavità verso il basso.",
                  "V(−b/2a ; −Δ/4a) = V(−0/(2·(-1)) ; −0.00/(4·(-1))) = V(0.00;0.00)",
                  "F(−b/2a ; (1 − Δ)/4a) = F(−0/(2·(-1)) ; (1 − 0.00)/(4·(-1))) = F(0.00;-0.25)",
                  "y = −(1 + Δ)/4a = −(1 + 0.00)/(4·(-1)) = 0.25",
                  "y = m(x − Xo) + y(Xo) = -2.00(x − 1) + (-1.00) = -2.00x+1.00",
                  "R = 4a·(y(Xp) − Yp) = 4·(-1)·(0.00 − 1) = 4.00",
                  "R > 0: P2 è esterno alla parabola; due tangenti, la pendenza minore per prima.",
                  "y = m₁(x − Xp) + Yp = -2.00(x − 0) + 1 = -2.00x+1.00",
                  "y = m₂(x − Xp) + Yp = 2.00(x − 0) + 1 = 2.00x+1.00"},
                 {}},
        EdgeCase{"slopes_of_one_are_written_as_the_title_writes_them",
                 Values{.a = 1, .Xp1 = 0, .Yp1 = -0.25},
                 {"m₁ = s − √R = 0.00 − √1.00 = -1.00",
                  "y = m₁(x − Xp) + Yp = -1.00(x − 0) + (-0.25) = -x-0.25",
                  "y = m₂(x − Xp) + Yp = 1.00(x − 0) + (-0.25) = x-0.25"},
                 {}},
        EdgeCase{"coefficients_keep_their_general_form",
                 Values{.a = 1234567, .b = 0.00001, .c = -1000000},
                 {"y = ax² + bx + c = (1.23457e+06)·x² + (1e-05)·x + (-1e+06) = 1.23457e+06x²+1e-05x-1e+06",
                  "y' = 2ax + b = 2·(1.23457e+06)·x + (1e-05) = 2469140.0x + 1.0e-5"},
                 {}}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST(SolutionSteps, StepsComeInTheOrderOfTheTitle)
{
    std::vector<std::string> headings;
    for (const SolutionStep& step : solve(Values{.a = 2, .Xo2 = 1, .Xp2 = 5, .Yp2 = 0}).steps)
        headings.push_back(step.heading);
    EXPECT_EQ(headings, (std::vector<std::string>{"Equazione", "Discriminante", "Vertice", "Fuoco", "Asse di simmetria",
                                                  "Direttrice", "Derivata",
                                                  "To2: tangente nel punto di ascissa Xo2 = 1",
                                                  "Tp2(1), Tp2(2): tangenti per P2(5;0)"}));
}

// --- every result against the title -----------------------------------------------------------

// Reads a text piece by piece: each piece runs up to the next occurrence of a literal.
class PieceReader {
public:
    explicit PieceReader(std::string text) : rest(std::move(text)) {}

    void expect(const std::string& literal)
    {
        if (rest.rfind(literal, 0) != 0)
            throw std::invalid_argument("expected \"" + literal + "\" at: " + rest);
        rest.erase(0, literal.size());
    }
    std::string until(const std::string& literal)
    {
        const std::size_t at = rest.find(literal);
        if (at == std::string::npos)
            throw std::invalid_argument("no \"" + literal + "\" in: " + rest);
        std::string piece = rest.substr(0, at);
        rest.erase(0, at + literal.size());
        return piece;
    }
    bool done() const { return rest.empty(); }

private:
    std::string rest;
};

// The title's results under their labels, read from the title text alone.
std::map<std::string, std::string> title_results(const std::string& title)
{
    PieceReader t(title);
    std::map<std::string, std::string> r;
    t.expect(" $y=$");
    r["y"] = t.until("     $Dy=$");
    r["Dy"] = t.until("     V(");
    const std::string vx = t.until(";");
    r["V"] = "V(" + vx + ";" + t.until(")     F(") + ")";
    const std::string fx = t.until(";");
    r["F"] = "F(" + fx + ";" + t.until(")     $asse$  $x=$") + ")";
    r["asse"] = t.until("     $dir$  $y=$");
    r["dir"] = t.until(" \n $To1:$  ");
    r["To1"] = t.until("     $To2:$  ");
    r["To2"] = t.until(" \n $Tp1(1):$  ");
    r["Tp1(1)"] = t.until("     $Tp1(2):$  ");
    r["Tp1(2)"] = t.until("     $Tp2(1):$  ");
    r["Tp2(1)"] = t.until("     $Tp2(2):$  ");
    r["Tp2(2)"] = t.until(" ");
    EXPECT_TRUE(t.done()) << title;
    // A label with nothing after it states no result.
    for (auto it = r.begin(); it != r.end();)
        it = it->second.empty() ? r.erase(it) : std::next(it);
    return r;
}

bool is_line_label(const std::string& label)
{
    return label.rfind("To", 0) == 0 || label.rfind("Tp", 0) == 0;
}

// What the sheet must show after "= " for a title result: the title's text as it reads, and for a
// line equation what follows "y=".
std::string shown_result(const std::string& label, const std::string& title_text)
{
    const std::string plain = plain_text(words(title_text));
    if (is_line_label(label)) {
        EXPECT_EQ(plain.rfind("y=", 0), 0u) << plain;
        return plain.substr(2);
    }
    return plain;
}

// Values as a student types them: small integers, decimals, zeros of both signs, an occasional
// large or tiny number, and empty optional fields; points sometimes exactly on the curve.
class ValueMaker {
public:
    explicit ValueMaker(unsigned seed) : random(seed) {}

    CoefficientSet next()
    {
        CoefficientSet k;
        do
            k.a = number();
        while (k.a == 0);
        k.b = number();
        k.c = number();
        k.Xo1 = optional();
        k.Xo2 = optional();
        k.Xp1 = optional();
        k.Yp1 = optional();
        k.Xp2 = optional();
        k.Yp2 = optional();
        if (k.Xp1 && k.Yp1 && pick(5) == 0)
            k.Yp1 = ((k.a * (*k.Xp1 * *k.Xp1)) + (k.b * *k.Xp1)) + k.c;   // on the curve
        return k;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    double number()
    {
        switch (pick(8)) {
        case 0: return 0.0;
        case 1: return -0.0;
        case 2: return std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        case 3: return std::uniform_real_distribution<double>(-0.001, 0.001)(random);
        case 4: return std::round(std::uniform_real_distribution<double>(-1000, 1000)(random)) / 100;
        default: return pick(21) - 10;
        }
    }

    std::optional<double> optional()
    {
        if (pick(4) == 0)
            return std::nullopt;
        return number();
    }

    std::mt19937 random;
};

TEST(SolutionSteps, EveryResultIsTheTitlesOwnTextForManyValueSets)
{
    ValueMaker values(20261216);
    for (int n = 0; n < 3000; ++n) {
        const CoefficientSet k = values.next();
        const auto analysis = analyse(k);
        if (!analysis)
            continue;   // refused values have no window, no title and no sheet
        const Solved s = solve(k);
        const auto title = title_results(make_title(s.texts, s.derivative));

        std::set<std::string> stated;
        for (const SolutionStep& step : s.steps) {
            for (const SolutionLine& line : step.lines) {
                if (line.title_label.empty())
                    continue;
                SCOPED_TRACE("values #" + std::to_string(n) + ", " + line.title_label);
                EXPECT_TRUE(stated.insert(line.title_label).second) << "stated twice";
                ASSERT_EQ(title.count(line.title_label), 1u) << "the title states no such result";
                EXPECT_EQ(line.title_text, title.at(line.title_label));
                EXPECT_EQ(plain_text(line.result), "= " + shown_result(line.title_label, title.at(line.title_label)));
            }
        }
        std::set<std::string> in_title;
        for (const auto& [label, text] : title)
            in_title.insert(label);
        EXPECT_EQ(stated, in_title) << "values #" << n << ": every result of the title is worked out";
    }
}

} // namespace
} // namespace orvik
