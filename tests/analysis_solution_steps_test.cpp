// The worked solution's steps: the written formulas they are made of, the lines of the worked
// example and of exact cases, and, for thousands of typed values, every line read back: each "="
// holds exactly, each "≈" is the exact value rounded, and every result the title states agrees with
// the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "analysis/derivative.h"
#include "analysis/exact_number.h"
#include "analysis/class_test.h"
#include "solution/exercise_solution.h"
#include "solution/solution_steps.h"
#include "analysis/title.h"
#include "analysis_solution_reading.h"
#include "support/exercises.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing_values::typed;
using testing_values::Values;

// --- written formulas -------------------------------------------------------------------------

using Kind = MathPiece::Kind;

// Lists the kinds of the top-level pieces and does not go down into `over`, `under` or `rows`. A
// test that cares about the inside of a fraction, root or system calls it again on that part, as
// with `f[0].over`.
std::vector<Kind> kinds(const Formula& formula)
{
    std::vector<Kind> out;
    for (const MathPiece& piece : formula)
        out.push_back(piece.kind);
    return out;
}

// The template splits into "Δ = ", "b", "2", " − 4", "ac" and " + 1e+06". Neighbouring letters
// share one variable piece, Δ counts as upright text, and a value put in for % joins the text
// before it, so its "e" is never taken for a letter of the formula.
TEST(WrittenFormula, LettersAreVariablesExponentsRaisedAndValuesUpright)
{
    const Formula f = math("Δ = b^2 − 4ac + %", {"1e+06"});
    EXPECT_EQ(kinds(f),
              (std::vector<Kind>{Kind::text, Kind::variable, Kind::power, Kind::text, Kind::variable, Kind::text}));
    EXPECT_EQ(f[1].text, "b");
    EXPECT_EQ(f[2].text, "2");
    EXPECT_EQ(f[4].text, "ac");
    EXPECT_EQ(f[5].text, " + 1e+06"); // the value's "e" stays upright, part of the number
}

// Values are used up from left to right, the numerator before the denominator: "(-2)" goes into
// `over` and "1" into `under`. Swapping that order would still give the same kinds, which is why
// the two parts are also compared as text.
TEST(WrittenFormula, FractionsHoldFormulasAndTakeValuesInOrder)
{
    const Formula f = math("V({−%|2·%} ; x)", {"(-2)", "1"});
    ASSERT_EQ(kinds(f),
              (std::vector<Kind>{Kind::variable, Kind::text, Kind::fraction, Kind::text, Kind::variable, Kind::text}));
    EXPECT_EQ(plain_text(f[2].over), "−(-2)");
    EXPECT_EQ(plain_text(f[2].under), "2·1");
}

// With `math_with` the values are formulas, so the 1/3 put in for the first % stays a fraction
// piece inside the outer numerator instead of being flattened to text. The last check gives one
// value for two % signs, which must throw.
TEST(WrittenFormula, FormulaValuesKeepTheirFractionsAndPowers)
{
    const Formula third = {MathPiece{Kind::fraction, {}, math("1"), math("3"), {}}};
    const Formula f = math_with("{% + x^2|%}", {third, math("10^5")});
    ASSERT_EQ(kinds(f), (std::vector<Kind>{Kind::fraction}));
    EXPECT_EQ(kinds(f[0].over), (std::vector<Kind>{Kind::fraction, Kind::text, Kind::variable, Kind::power}));
    EXPECT_EQ(plain_text(f), "(1/3 + x²)/10^5");
    EXPECT_EQ(plain_text(joined({math("a"), words(" e "), third})), "a e 1/3");
    EXPECT_THROW(math_with("% %", {third}), std::logic_error);
}

// Here the dollar signs decide what is read as math. In "$y=$4.00$x$" the "=" from inside the
// segment and the "4.00" after it end up in one text piece, so the whole string gives seven pieces
// and not eight.
TEST(WrittenFormula, WordsKeepLettersUprightOutsideMathSegments)
{
    const Formula f = words("Qui $a$ = %, $y=$4.00$x$-12.00", {"3"});
    EXPECT_EQ(kinds(f),
              (std::vector<Kind>{Kind::text, Kind::variable, Kind::text, Kind::variable, Kind::text, Kind::variable,
                                 Kind::text}));
    EXPECT_EQ(f[0].text, "Qui ");
    EXPECT_EQ(f[2].text, " = 3, ");
    EXPECT_EQ(plain_text(words("$y=-x$-0.25 e $x^2$")), "y=-x-0.25 e x²");
}

// Written on one line, a fraction needs parentheses wherever leaving them out would change how it
// reads. "−b" and "2a" stay bare, while a sum such as "1 − Δ", a product with a dot such as "4·1"
// and a doubled sign such as "−(-2)" are wrapped. An exponent such as n is left as "^n", whereas 3
// becomes a raised digit.
TEST(WrittenFormula, PlainTextGroupsCompoundPartsOfAFraction)
{
    const struct {
        Formula formula;
        const char* plain;
    } cases[] = {
        {math("{−b|2a}"), "−b/2a"},
        {math("{1 − Δ|4a}"), "(1 − Δ)/4a"},
        {math("−{1 + %|4·%}", {"16", "1"}), "−(1 + 16)/(4·1)"},
        {math("{−%|2·%}", {"(-2)", "(-1)"}), "(−(-2))/(2·(-1))"},
        {math("x^n + y^3"), "x^n + y³"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plain_text(c.formula), c.plain);
}

// After an underscore a run of digits is taken whole, so "x_12a" gives the subscript "12" and then
// the variable "a". Braces allow mixed subscripts such as "P1". A root keeps what is under it in
// `over`, and a system keeps one formula for each equation in `rows`. A brace left open must
// throw.
TEST(WrittenFormula, SubscriptsRootsAndSystemsAreReadAsTheirOwnPieces)
{
    const Formula f = math("y_P = x_{P1} + x_0 + x_12a");
    ASSERT_EQ(kinds(f), (std::vector<Kind>{Kind::variable, Kind::subscript, Kind::text, Kind::variable,
                                           Kind::subscript, Kind::text, Kind::variable, Kind::subscript, Kind::text,
                                           Kind::variable, Kind::subscript, Kind::variable}));
    EXPECT_EQ(f[1].text, "P");
    EXPECT_EQ(f[4].text, "P1");
    EXPECT_EQ(f[7].text, "0");
    EXPECT_EQ(f[10].text, "12");
    EXPECT_EQ(f[11].text, "a");

    const Formula r = math("√{1 + 4m} · √Δ");
    ASSERT_EQ(kinds(r), (std::vector<Kind>{Kind::root, Kind::text}));
    EXPECT_EQ(kinds(r[0].over), (std::vector<Kind>{Kind::text, Kind::variable}));
    EXPECT_EQ(r[1].text, " · √Δ"); // a sign without braces stays upright text

    const Formula s = system({math("y = x^2"), math("y = 2x")});
    ASSERT_EQ(kinds(s), (std::vector<Kind>{Kind::system}));
    ASSERT_EQ(s[0].rows.size(), 2u);
    EXPECT_EQ(kinds(s[0].rows[0]), (std::vector<Kind>{Kind::variable, Kind::text, Kind::variable, Kind::power}));
    EXPECT_THROW(math("x_{P"), std::logic_error);
}

// Digit subscripts become the small lowered digits, while letters keep the underscore and lose
// their braces, so "x_{P1}" copies as "x_P1". A root wraps what is under it unless it is a single
// number or sign: √5 and √Δ are bare, but √(b²) is wrapped so that the square cannot be read as
// lying outside the root.
TEST(WrittenFormula, PlainTextWritesSubscriptsRootsAndSystemsAsTheyCopy)
{
    const struct {
        Formula formula;
        const char* plain;
    } cases[] = {
        {math("x_0 + T_12"), "x₀ + T₁₂"},
        {math("y − y_P = m(x − x_{P1})"), "y − y_P = m(x − x_P1)"},
        {math("√{%}", {"5"}), "√5"},
        {math("√{Δ}"), "√Δ"},
        {math("√{1 + 4m}"), "√(1 + 4m)"},
        {math("√{b^2}"), "√(b²)"},
        {math("{2 ± √{%}|2}", {"20"}), "(2 ± √20)/2"},
        {math("√{{1|2}}"), "√(1/2)"},
        {system({math("y = x^2 − 2x − 3"), math("y + 5 = m(x − 1)")}), "{ y = x² − 2x − 3; y + 5 = m(x − 1) }"},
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
    // Holds the exact values under `exact`, which the readers below use as the reference for a, b,
    // c and the tangents.
    ParabolaAnalysis analysis;
    FormulaTexts texts;
    // Kept because it is used twice: `solution_steps` works from it and `check_sheet` passes the
    // same text to `make_title`, so the sheet and the title are compared for one and the same
    // derivative.
    std::string derivative;
    std::vector<SolutionStep> steps;
};

// The chain a plot window goes through, then the steps.
Solved solve(const CoefficientSet& values)
{
    // Refused values give no analysis. The throw makes a table case with such values fail loudly,
    // and it is also why the tests on generated values call `analyse` themselves first and skip
    // what it refuses.
    const auto analysis = analyse(values);
    if (!analysis)
        throw std::invalid_argument("refused values");
    // The order matters from here on: the texts need the analysis, the derivative is taken from
    // the written expression and so needs the texts, and the steps need all three. Because the
    // derivative starts from the written equation, any rounding of the coefficients there carries
    // over into it.
    Solved s{*analysis, make_texts(analysis->coef, *analysis), "", {}};
    s.derivative = Orvik_der::deriv(expression_text(s.texts));
    s.steps = solution_steps(s.analysis, s.texts, s.derivative);
    return s;
}

// A worked line on one line of text: its parts side by side.
std::string line_text(const SolutionLine& line)
{
    // A line is either a sentence or a worked formula. When `words` is filled the other parts are
    // not looked at.
    if (!line.words.empty())
        return plain_text(line.words);
    std::string text = plain_text(line.formula);
    // The parts are joined with a bare space, so each must bring its own link sign. The formula "Δ
    // = b² − 4ac", the substitution "= (−2)² − 4·1·(−3)" and the result "= 16" read as one chain,
    // which is what `forms_of` later takes apart again.
    for (const Formula* part : {&line.substitution, &line.result})
        if (!part->empty())
            text += " " + plain_text(*part);
    return text;
}

// The solution as a student reads it on one line per line: "## heading", then each line.
std::vector<std::string> transcript(const std::vector<SolutionStep>& steps)
{
    // The "## " mark keeps a heading from matching a line of the same text, and it lets a case ask
    // for a heading in its expected lines.
    std::vector<std::string> out;
    for (const SolutionStep& step : steps) {
        out.push_back("## " + step.heading);
        for (const SolutionLine& line : step.lines)
            out.push_back(line_text(line));
    }
    return out;
}

// Every line is compared, so adding, dropping or rewording a line in the steps has to be repeated
// here. The numbers can be followed by hand: with a = 1, b = −2, c = −3, Δ is 4 + 12 = 16 and the
// roots are 1 ± 2. From P1(1; −5), y(x_P) is −4, so Δ′/4 = 4·1·(−4 + 5) = 4, s = 0 and the slopes
// are ±2.
TEST(SolutionSteps, WorkedExampleLineByLine)
{
    const std::vector<std::string> expected{
        "## Equazione",
        "y = ax² + bx + c = 1·x² + (−2)·x + (−3) = x² − 2x − 3",
        "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. Qui "
        "a = 1 ≠ 0, e la parabola volge la concavità verso l'alto.",
        "## Discriminante",
        "Δ = b² − 4ac = (−2)² − 4·1·(−3) = 16",
        "Δ > 0: la parabola interseca l'asse x in due punti, di ascisse:",
        "x = (−b ± √Δ)/2a = (−(−2) ± √16)/(2·1) = (2 ± 4)/2 = 1 ± 2",
        "Le intersezioni con l'asse x, da sinistra a destra:",
        "A((−b − √Δ)/2a; 0) = A(−1; 0)",
        "B((−b + √Δ)/2a; 0) = B(3; 0)",
        "L'intersezione con l'asse y (x = 0):",
        "C(0; c) = C(0; −3)",
        "## Vertice",
        "V(−b/2a; −Δ/4a) = V((−(−2))/(2·1); −16/(4·1)) = V(2/2; −16/4) = V(1; −4)",
        "## Fuoco",
        "F(−b/2a; (1 − Δ)/4a) = F((−(−2))/(2·1); (1 − 16)/(4·1)) = F(2/2; −15/4) = F(1; −3.75)",
        "## Asse di simmetria",
        "x = −b/2a = (−(−2))/(2·1) = 2/2 = 1",
        "## Direttrice",
        "y = −(1 + Δ)/4a = −(1 + 16)/(4·1) = −17/4 = −4.25",
        "## Coefficiente angolare della tangente",
        "La tangente alla parabola nel suo punto di ascissa x₀ ha coefficiente angolare m = 2ax₀ + b (è la "
        "derivata, che il titolo chiama Dy):",
        "m = 2ax₀ + b = 2·1·x₀ + (−2) = 2x₀ − 2",
        "## To1: tangente nel punto di ascissa x₀ = 3",
        "y₀ = ax₀² + bx₀ + c = 1·3² + (−2)·3 + (−3) = 0",
        "T(x₀; y₀) = T(3; 0)",
        "Il coefficiente angolare della tangente in T:",
        "m = 2ax₀ + b = 2·1·3 + (−2) = 4",
        "La tangente è la retta per T con questo coefficiente angolare:",
        "y − y₀ = m(x − x₀) ⇒ y − 0 = 4(x − 3) ⇒ y = 4x − 12",
        "## To2: tangente nel punto di ascissa x₀ = −1",
        "y₀ = ax₀² + bx₀ + c = 1·(−1)² + (−2)·(−1) + (−3) = 0",
        "T(x₀; y₀) = T(−1; 0)",
        "Il coefficiente angolare della tangente in T:",
        "m = 2ax₀ + b = 2·1·(−1) + (−2) = −4",
        "La tangente è la retta per T con questo coefficiente angolare:",
        "y − y₀ = m(x − x₀) ⇒ y − 0 = (−4)(x − (−1)) ⇒ y = −4(x + 1) ⇒ y = −4x − 4",
        "## Tp1(1), Tp1(2): tangenti condotte da P1(1; −5)",
        "Fascio di rette di centro P1 (la retta verticale x = x_P ne resta fuori: non è mai tangente alla "
        "parabola):",
        "y − y_P = m(x − x_P) ⇒ y − (−5) = m(x − 1) ⇒ y + 5 = m(x − 1)",
        "Si mette a sistema la retta con la parabola:",
        "{ y = x² − 2x − 3; y + 5 = m(x − 1) }",
        "Eliminando y si ottiene l'equazione risolvente:",
        "ax² + (b − m)x + (c + m·x_P − y_P) = 0 ⇒ 1·x² + ((−2) − m)x + ((−3) + m·1 − (−5)) = 0 ⇒ x² − (2 + "
        "m)x + (m + 2) = 0",
        "La retta è tangente quando l'equazione risolvente ha due soluzioni coincidenti, cioè quando il suo "
        "discriminante è nullo: Δ = 0.",
        "(b − m)² − 4a(c + m·x_P − y_P) = 0 ⇒ (−2 − m)² − 4·1·(m + 2) = 0 ⇒ m² − 4 = 0",
        "È un'equazione di secondo grado in m; con Δ′ il suo discriminante, le soluzioni sono m = s ± "
        "√(Δ′/4), dove s = b + 2ax_P e:",
        "Δ′/4 = (b + 2ax_P)² − (b² − 4ac + 4ay_P) = 4a(ax_P² + bx_P + c − y_P) = 4a(y(x_P) − y_P)",
        "s = b + 2ax_P = −2 + 2·1·1 = 0",
        "y(x_P) = ax_P² + bx_P + c = 1·1² + (−2)·1 + (−3) = −4",
        "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(−4 − (−5)) = 4",
        "Δ′/4 > 0: P1 è esterno alla parabola, e le tangenti condotte da P1 sono due.",
        "m = s ± √(Δ′/4) = 0 ± √4 = ±2",
        "m₁ = s − √(Δ′/4) = −2",
        "m₂ = s + √(Δ′/4) = 2",
        "Ogni tangente tocca la parabola nella soluzione doppia dell'equazione risolvente, x = (m − b)/2a:",
        "y − y_P = m₁(x − x_P) ⇒ y + 5 = −2(x − 1) ⇒ y = −2x − 3",
        "x_T1 = (m₁ − b)/2a = ((−2) − (−2))/(2·1) = 0",
        "T₁(x_T1; y(x_T1)) = T₁(0; −3)",
        "y − y_P = m₂(x − x_P) ⇒ y + 5 = 2(x − 1) ⇒ y = 2x − 7",
        "x_T2 = (m₂ − b)/2a = (2 − (−2))/(2·1) = 2",
        "T₂(x_T2; y(x_T2)) = T₂(2; −3)",
        "## Tp2(1), Tp2(2): tangenti condotte da P2(0; −4)",
        "Fascio di rette di centro P2 (la retta verticale x = x_P ne resta fuori: non è mai tangente alla "
        "parabola):",
        "y − y_P = m(x − x_P) ⇒ y − (−4) = m(x − 0) ⇒ y + 4 = mx",
        "Si mette a sistema la retta con la parabola:",
        "{ y = x² − 2x − 3; y + 4 = mx }",
        "Eliminando y si ottiene l'equazione risolvente:",
        "ax² + (b − m)x + (c + m·x_P − y_P) = 0 ⇒ 1·x² + ((−2) − m)x + ((−3) + m·0 − (−4)) = 0 ⇒ x² − (2 + "
        "m)x + 1 = 0",
        "La retta è tangente quando l'equazione risolvente ha due soluzioni coincidenti, cioè quando il suo "
        "discriminante è nullo: Δ = 0.",
        "(b − m)² − 4a(c + m·x_P − y_P) = 0 ⇒ (−2 − m)² − 4·1·1 = 0 ⇒ m² + 4m = 0",
        "È un'equazione di secondo grado in m; con Δ′ il suo discriminante, le soluzioni sono m = s ± "
        "√(Δ′/4), dove s = b + 2ax_P e:",
        "Δ′/4 = (b + 2ax_P)² − (b² − 4ac + 4ay_P) = 4a(ax_P² + bx_P + c − y_P) = 4a(y(x_P) − y_P)",
        "s = b + 2ax_P = −2 + 2·1·0 = −2",
        "y(x_P) = ax_P² + bx_P + c = 1·0² + (−2)·0 + (−3) = −3",
        "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(−3 − (−4)) = 4",
        "Δ′/4 > 0: P2 è esterno alla parabola, e le tangenti condotte da P2 sono due.",
        "m = s ± √(Δ′/4) = −2 ± √4 = −2 ± 2",
        "m₁ = s − √(Δ′/4) = −4",
        "m₂ = s + √(Δ′/4) = 0",
        "Ogni tangente tocca la parabola nella soluzione doppia dell'equazione risolvente, x = (m − b)/2a:",
        "y − y_P = m₁(x − x_P) ⇒ y + 4 = −4x ⇒ y = −4x − 4",
        "x_T1 = (m₁ − b)/2a = ((−4) − (−2))/(2·1) = −1",
        "T₁(x_T1; y(x_T1)) = T₁(−1; 0)",
        "y − y_P = m₂(x − x_P) ⇒ y + 4 = 0 ⇒ y = −4",
        "x_T2 = (m₂ − b)/2a = (0 − (−2))/(2·1) = 1",
        "T₂(x_T2; y(x_T2)) = T₂(1; −4)",
    };
    const std::vector<std::string> got = transcript(solve(testing_values::worked_example()).steps);
    // This must be the stopping kind of check, since the loop below indexes `got` up to the
    // expected size.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i;
}

// Whether `wanted` stands in `lines` in this order, other lines allowed in between.
::testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& wanted)
{
    // Position from which the next search starts. It never moves back, which is what enforces the
    // order.
    std::size_t at = 0;
    for (const std::string& w : wanted) {
        // Takes the earliest match, which leaves the most lines for those still wanted. For lines
        // a, x, b and wanted a, b, `at` goes 0 to 1 and then past x to 3.
        while (at < lines.size() && lines[at] != w)
            ++at;
        if (at == lines.size()) {
            std::string all;
            for (const std::string& l : lines)
                all += "\n  " + l;
            // The whole sheet goes into the message, because a missing line is usually one that
            // differs by a sign or a digit, and that can only be seen beside the real text.
            return ::testing::AssertionFailure() << "missing, or out of order: " << w << "\nin:" << all;
        }
        // Steps past the matched line, so a line wanted twice must really occur twice.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

struct SheetCase {
    // Also becomes the suffix of the test's name, so it has to be unique in the table and made of
    // ASCII letters, digits and underscores, as GoogleTest requires.
    const char* name;
    TypedTexts typed;
    // Compared as whole lines, not as parts of lines.
    std::vector<std::string> lines;  // in this order, among the others
    // Searched for as substrings, headings included, so a short entry such as "A(" rules out every
    // line that contains it.
    std::vector<std::string> absent; // in no line
};

// GoogleTest finds this function by its name and argument type and uses it to print the parameter.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.name;
}

// One table serves two tests: `SolutionCases` compares the listed lines, and a later test reads
// every line of the same sheets back. Each case pins one behaviour. In the large point on the
// parabola, Yp1 = 1 + 9876543.21 = 9876544.21 lies exactly on the curve, so there is one slope,
// 9876543.21 + 2 = 9876545.21, and two nearby values are listed as absent.
const std::vector<SheetCase>& sheet_cases()
{
    // Built at the first call and kept until the program ends, so the reference handed out stays
    // valid for both users of the table.
    static const std::vector<SheetCase> cases{
        SheetCase{"x_squared_has_plain_zeros",
                  {.a = "1"},
                  {"y = ax² + bx + c = 1·x² + 0·x + 0 = x²", "Δ = b² − 4ac = 0² − 4·1·0 = 0",
                   "Δ = 0: la parabola è tangente all'asse x nel vertice:", "A(−b/2a; 0) = A(−0/(2·1); 0) = A(0; 0)",
                   "C(0; c) = C(0; 0)", "V(−b/2a; −Δ/4a) = V(−0/(2·1); −0/(4·1)) = V(0; 0)",
                   "F(−b/2a; (1 − Δ)/4a) = F(−0/(2·1); (1 − 0)/(4·1)) = F(0; 0.25)",
                   "y = −(1 + Δ)/4a = −(1 + 0)/(4·1) = −1/4 = −0.25", "m = 2ax₀ + b = 2·1·x₀ + 0 = 2x₀"},
                  {"−0.00", "(−0)", "To1", "Tp1", "Tp2", "Nel titolo i coefficienti"}},
        SheetCase{"typed_zero_with_a_minus_is_zero",
                  {.a = "-1", .b = "-0", .c = "-0.0"},
                  {"y = ax² + bx + c = (−1)·x² + 0·x + 0 = −x²",
                   "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. "
                   "Qui a = −1 ≠ 0, e la parabola volge la concavità verso il basso.",
                   "V(−b/2a; −Δ/4a) = V(−0/(2·(−1)); −0/(4·(−1))) = V(0; 0)",
                   "y = −(1 + Δ)/4a = −(1 + 0)/(4·(−1)) = 1/4 = 0.25"},
                  {"−0.00", "(−0)"}},
        SheetCase{
            "decimal_points_on_the_parabola",
            {.a = "1", .Xp1 = "0.7", .Yp1 = "0.49", .Xp2 = "1.1", .Yp2 = "1.21"},
            {"## Tp1(1), Tp1(2): tangenti condotte da P1(0.7; 0.49)", "s = b + 2ax_P = 0 + 2·1·0.7 = 1.4",
             "y(x_P) = ax_P² + bx_P + c = 1·0.7² + 0·0.7 + 0 = 0.49",
             "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(0.49 − 0.49) = 0",
             "Δ′/4 = 0: P1 sta sulla parabola, e da P1 si conducono due tangenti coincidenti: la tangente in P1.",
             "m₁ = m₂ = s = 1.4", "y − y_P = m₁(x − x_P) ⇒ y − 0.49 = 1.4(x − 0.7) ⇒ y = 1.4x − 0.49",
             "y − y_P = m₂(x − x_P) ⇒ y − 0.49 = 1.4(x − 0.7) ⇒ y = 1.4x − 0.49", "Il punto di tangenza è P1 stesso.",
             "## Tp2(1), Tp2(2): tangenti condotte da P2(1.1; 1.21)",
             "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(1.21 − 1.21) = 0", "m₁ = m₂ = s = 2.2",
             "y − y_P = m₂(x − x_P) ⇒ y − 1.21 = 2.2(x − 1.1) ⇒ y = 2.2x − 1.21"},
            {"Δ′/4 > 0", "Δ′/4 < 0", "≈"}},
        SheetCase{"large_point_on_the_parabola_keeps_one_slope",
                  {.a = "1", .b = "9876543.21", .Xp1 = "1", .Yp1 = "9876544.21"},
                  {"y = ax² + bx + c = 1·x² + 9876543.21·x + 0 = x² + 9876543.21x",
                   "Nel titolo i coefficienti sono scritti con al più sei cifre significative, quindi arrotondati.",
                   "Δ = b² − 4ac = 9876543.21² − 4·1·0 = 97546105778997.1041 ≈ 97546105778997.10",
                   "A((−b − √Δ)/2a; 0) = A(−9876543.21; 0)",
                   "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(9876544.21 − 9876544.21) = 0",
                   "Δ′/4 = 0: P1 sta sulla parabola, e da P1 si conducono due tangenti coincidenti: la tangente in P1.",
                   "m₁ = m₂ = s = 9876545.21",
                   "y − y_P = m₁(x − x_P) ⇒ y − 9876544.21 = 9876545.21(x − 1) ⇒ y = 9876545.21x − 1",
                   "y − y_P = m₂(x − x_P) ⇒ y − 9876544.21 = 9876545.21(x − 1) ⇒ y = 9876545.21x − 1"},
                  {"9876545.15", "9876545.27", "e+", "Δ′/4 > 0", "= 9876545.21 = "}},
        SheetCase{"typed_values_stand_whole",
                  {.a = "123456.789", .b = "123456789", .c = "-99.11", .Xo1 = "7"},
                  {"y = ax² + bx + c = 123456.789·x² + 123456789·x + (−99.11) = 123456.789x² + 123456789x − 99.11",
                   "Il grafico è una parabola solo se a ≠ 0: con a = 0 il termine in x² sparisce e resta una retta. "
                   "Qui a = 123456.789 ≠ 0, e la parabola volge la concavità verso l'alto.",
                   "x = −b/2a = −123456789/(2·123456.789) = −123456789/246913.578 = −500",
                   "m = 2ax₀ + b = 2·123456.789·x₀ + 123456789 = 246913.578x₀ + 123456789",
                   "Nel titolo la derivata viene dai coefficienti arrotondati dell'equazione.",
                   "## To1: tangente nel punto di ascissa x₀ = 7",
                   "y₀ = ax₀² + bx₀ + c = 123456.789·7² + 123456789·7 + (−99.11) = 870246806.551 ≈ 870246806.55",
                   "T(x₀; y₀) = T(7; 870246806.551) ≈ T(7; 870246806.55)",
                   "y − y₀ = m(x − x₀) ⇒ y − 870246806.551 = 125185184.046(x − 7) ⇒ y = 125185184.046x − 6049481.771 "
                   "≈ 125185184.05x − 6049481.77"},
                  {"123457", "1.23457", "e+0"}},
        SheetCase{"a_product_is_exact",
                  {.a = "1", .b = "-99.11", .Xo1 = "7"},
                  {"y₀ = ax₀² + bx₀ + c = 1·7² + (−99.11)·7 + 0 = −644.77", "m = 2ax₀ + b = 2·1·7 + (−99.11) = −85.11",
                   "y − y₀ = m(x − x₀) ⇒ y − (−644.77) = (−85.11)(x − 7) ⇒ y + 644.77 = −85.11(x − 7) ⇒ y = −85.11x − 49"},
                  {"693.78"}},
        SheetCase{"irrational_slopes_are_simplified",
                  {.a = "1", .Xp1 = "1", .Yp1 = "-2"},
                  {"y − y_P = m(x − x_P) ⇒ y − (−2) = m(x − 1) ⇒ y + 2 = m(x − 1)", "{ y = x²; y + 2 = m(x − 1) }",
                   "ax² + (b − m)x + (c + m·x_P − y_P) = 0 ⇒ 1·x² + (0 − m)x + (0 + m·1 − (−2)) = 0 ⇒ x² − mx + (m + "
                   "2) = 0",
                   "(b − m)² − 4a(c + m·x_P − y_P) = 0 ⇒ (−m)² − 4·1·(m + 2) = 0 ⇒ m² − 4m − 8 = 0",
                   "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(1 − (−2)) = 12",
                   "Δ′/4 > 0: P1 è esterno alla parabola, e le tangenti condotte da P1 sono due.",
                   "m = s ± √(Δ′/4) = 2 ± √12 = 2 ± 2√3", "m₁ = s − √(Δ′/4) = 2 − 2√3 ≈ −1.46",
                   "m₂ = s + √(Δ′/4) = 2 + 2√3 ≈ 5.46",
                   "y − y_P = m₁(x − x_P) ⇒ y + 2 = (2 − 2√3)(x − 1) ⇒ y = (2 − 2√3)x − 4 + 2√3 ≈ −1.46x − 0.54",
                   "x_T1 = (m₁ − b)/2a = ((2 − 2√3) − 0)/(2·1) = 1 − √3 ≈ −0.73",
                   "T₁(x_T1; y(x_T1)) = T₁(1 − √3; 4 − 2√3) ≈ T₁(−0.73; 0.54)",
                   "y − y_P = m₂(x − x_P) ⇒ y + 2 = (2 + 2√3)(x − 1) ⇒ y = (2 + 2√3)x − 4 − 2√3 ≈ 5.46x − 7.46",
                   "T₂(x_T2; y(x_T2)) = T₂(1 + √3; 4 + 2√3) ≈ T₂(2.73; 7.46)"},
                  {}},
        SheetCase{"a_root_over_a_denominator",
                  {.a = "1", .Xp1 = "0.7", .Yp1 = "0.4"},
                  {"Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(0.49 − 0.4) = 0.36", "m = s ± √(Δ′/4) = 1.4 ± √0.36 = 1.4 ± 0.6",
                   "y − y_P = m₁(x − x_P) ⇒ y − 0.4 = 0.8(x − 0.7) ⇒ y = 0.8x − 0.16", "T₁(x_T1; y(x_T1)) = T₁(0.4; 0.16)",
                   "y − y_P = m₂(x − x_P) ⇒ y − 0.4 = 2(x − 0.7) ⇒ y = 2x − 1", "T₂(x_T2; y(x_T2)) = T₂(1; 1)"},
                  {}},
        SheetCase{"roots_of_the_equation_as_fractions",
                  {.a = "3", .b = "1", .c = "-1"},
                  {"Δ = b² − 4ac = 1² − 4·3·(−1) = 13",
                   "Δ > 0: la parabola interseca l'asse x in due punti, di ascisse:",
                   "x = (−b ± √Δ)/2a = (−1 ± √13)/(2·3) = (−1 ± √13)/6",
                   "A((−b − √Δ)/2a; 0) = A((−1 − √13)/6; 0) ≈ A(−0.77; 0)",
                   "B((−b + √Δ)/2a; 0) = B((−1 + √13)/6; 0) ≈ B(0.43; 0)", "C(0; c) = C(0; −1)",
                   "V(−b/2a; −Δ/4a) = V(−1/(2·3); −13/(4·3)) = V(−1/6; −13/12) ≈ V(−0.17; −1.08)",
                   "F(−b/2a; (1 − Δ)/4a) = F(−1/(2·3); (1 − 13)/(4·3)) = F(−1/6; −12/12) = F(−1/6; −1) ≈ F(−0.17; −1)",
                   "x = −b/2a = −1/(2·3) = −1/6 ≈ −0.17", "y = −(1 + Δ)/4a = −(1 + 13)/(4·3) = −14/12 = −7/6 ≈ −1.17"},
                  {}},
        SheetCase{"roots_in_increasing_order_when_a_is_negative",
                  {.a = "-1", .b = "2", .c = "3"},
                  {"x = (−b ± √Δ)/2a = (−2 ± √16)/(2·(−1)) = (2 ± 4)/2 = 1 ± 2", "A((−b + √Δ)/2a; 0) = A(−1; 0)",
                   "B((−b − √Δ)/2a; 0) = B(3; 0)", "C(0; c) = C(0; 3)"},
                  {}},
        SheetCase{"a_short_exact_value_has_no_decimal_after_it",
                  {.a = "2", .b = "3", .c = "-5"},
                  {"V(−b/2a; −Δ/4a) = V(−3/(2·2); −49/(4·2)) = V(−3/4; −49/8) = V(−0.75; −6.125)",
                   "F(−b/2a; (1 − Δ)/4a) = F(−3/(2·2); (1 − 49)/(4·2)) = F(−3/4; −48/8) = F(−0.75; −6)"},
                  {"≈"}},
        SheetCase{"a_tiny_discriminant_is_written_whole",
                  {.a = "1", .b = "0.004", .c = "0"},
                  {"Δ = b² − 4ac = 0.004² − 4·1·0 = 0.000016",
                   "Δ > 0: la parabola interseca l'asse x in due punti, di ascisse:"},
                  {"0.00 ", "≈ 0.00"}},
        SheetCase{"no_intersection_with_the_x_axis",
                  {.a = "1", .c = "1"},
                  {"Δ = b² − 4ac = 0² − 4·1·1 = −4", "Δ < 0: la parabola non interseca l'asse x.", "C(0; c) = C(0; 1)"},
                  {"A(", "B("}},
        SheetCase{"point_inside_has_no_tangent",
                  {.a = "1", .Xp1 = "0", .Yp1 = "1"},
                  {"## Tp1(1), Tp1(2): tangenti condotte da P1(0; 1)",
                   "y − y_P = m(x − x_P) ⇒ y − 1 = m(x − 0) ⇒ y − 1 = mx",
                   "(b − m)² − 4a(c + m·x_P − y_P) = 0 ⇒ (−m)² − 4·1·(−1) = 0 ⇒ m² + 4 = 0",
                   "Δ′/4 = 4a(y(x_P) − y_P) = 4·1·(0 − 1) = −4",
                   "Δ′/4 < 0: P1 è interno alla parabola, e nessuna retta per P1 le è tangente."},
                  {"m₁", "m₂", "T₁"}},
        SheetCase{"point_on_a_downward_parabola",
                  {.a = "-1", .Xp2 = "1", .Yp2 = "-1"},
                  {"ax² + (b − m)x + (c + m·x_P − y_P) = 0 ⇒ (−1)·x² + (0 − m)x + (0 + m·1 − (−1)) = 0 ⇒ −x² − mx + (m "
                   "+ 1) = 0",
                   "Δ′/4 = 4a(y(x_P) − y_P) = 4·(−1)·(−1 − (−1)) = 0",
                   "Δ′/4 = 0: P2 sta sulla parabola, e da P2 si conducono due tangenti coincidenti: la tangente in P2.",
                   "y − y_P = m₁(x − x_P) ⇒ y + 1 = −2(x − 1) ⇒ y = −2x + 1"},
                  {"−0.00", "(−0)"}},
        SheetCase{"point_with_one_coordinate_is_not_given",
                  {.a = "1", .Xp1 = "2", .Yp2 = "3"},
                  {"## Tp1(1), Tp1(2): tangenti condotte da P1",
                   "P1 non è dato: manca Yp1, e un punto ha bisogno di entrambe le coordinate.",
                   "## Tp2(1), Tp2(2): tangenti condotte da P2",
                   "P2 non è dato: manca Xp2, e un punto ha bisogno di entrambe le coordinate."},
                  {"Δ′/4 = ", "m₁"}},
        SheetCase{"slopes_of_one",
                  {.a = "1", .Xp1 = "0", .Yp1 = "-0.25"},
                  {"m = s ± √(Δ′/4) = 0 ± √1 = ±1", "y − y_P = m₁(x − x_P) ⇒ y + 0.25 = −x ⇒ y = −x − 0.25",
                   "T₁(x_T1; y(x_T1)) = T₁(−0.5; 0.25)", "y − y_P = m₂(x − x_P) ⇒ y + 0.25 = x ⇒ y = x − 0.25"},
                  {}},
        SheetCase{"a_number_too_long_is_worked_in_decimals",
                  {.a = "0.123456789012", .b = "0.987654321098", .c = "1"},
                  {"Δ = b² − 4ac = 0.987654321098² − 4·0.123456789012·1 ≈ 0.48",
                   "Il valore esatto ha troppe cifre per scriverlo per intero: qui e nel seguito si usa il valore "
                   "decimale arrotondato (≈).",
                   "x = (−b ± √Δ)/2a", "A((−b − √Δ)/2a; 0) ≈ A(−6.81; 0)", "V(−b/2a; −Δ/4a) ≈ V(−4.00; −0.98)",
                   "x = −b/2a = −0.987654321098/(2·0.123456789012) = −0.987654321098/0.246913578024 = "
                   "−493827160549/123456789012 ≈ −4.00"},
                  {}},
        SheetCase{"a_typed_value_too_long_whole_has_a_power_of_ten",
                  {.a = "1", .Xp1 = "0.3", .Yp1 = "-1e20"},
                  {"## Tp1(1), Tp1(2): tangenti condotte da P1(0.3; −1·10^20)",
                   "y − y_P = m(x − x_P) ⇒ y − (−1·10^20) = m(x − 0.3) ⇒ y + 1·10^20 = m(x − 0.3)"},
                  {"e+", "e20"}},
        SheetCase{"tangents_too_steep_to_draw",
                  {.a = "1e100", .Xp1 = "1e250", .Yp1 = "0"},
                  {"Δ′/4 > 0: P1 è esterno alla parabola, e le tangenti condotte da P1 sono due.",
                   "I numeri sono troppo grandi per disegnare le tangenti condotte da P1, e il titolo non le riporta."},
                  {"m₁"}},
    };
    return cases;
}

class SolutionCases : public ::testing::TestWithParam<SheetCase> { };

TEST_P(SolutionCases, GiveTheExpectedLines)
{
    const std::vector<std::string> got = transcript(solve(typed(GetParam().typed)).steps);
    EXPECT_TRUE(in_order(got, GetParam().lines));
    // Each forbidden part is looked for in each line, and the message shows the line where it was
    // found.
    for (const std::string& part : GetParam().absent)
        for (const std::string& line : got)
            EXPECT_EQ(line.find(part), std::string::npos) << line;
}

// Without this function the cases would be numbered. With it a failure names its case, as in
// "Analysis/SolutionCases.GiveTheExpectedLines/slopes_of_one".
INSTANTIATE_TEST_SUITE_P(Analysis, SolutionCases, ::testing::ValuesIn(sheet_cases()),
                         [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

// Only the second x₀ and the second point are given, so the test also shows that To1 and Tp1 leave
// no empty heading and that the labels keep their own numbers instead of moving up.
TEST(SolutionSteps, StepsComeInTheOrderOfTheTitle)
{
    std::vector<std::string> headings;
    // `steps` is a member of the returned object, and binding the loop to it keeps the whole
    // object alive. Reaching it through a function that returns a reference would leave the loop
    // on a destroyed object.
    for (const SolutionStep& step : solve(Values{.a = 2, .Xo2 = 1, .Xp2 = 5, .Yp2 = 0}).steps)
        headings.push_back(step.heading);
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Equazione", "Discriminante", "Vertice", "Fuoco", "Asse di simmetria",
                                        "Direttrice", "Coefficiente angolare della tangente",
                                        "To2: tangente nel punto di ascissa x₀ = 1",
                                        "Tp2(1), Tp2(2): tangenti condotte da P2(5; 0)"}));
}

// --- every line read back ---------------------------------------------------------------------

using sheet_reading::Form;
using sheet_reading::ReadForm;
using Stated = SolutionLine::Stated;

// Reads a text piece by piece: each piece runs up to the next occurrence of a literal.
class PieceReader {
public:
    // Takes its own copy of the text, because reading eats it from the front.
    explicit PieceReader(std::string text)
        : rest(std::move(text))
    {
    }

    // Matches at the very start only. `rfind` with position 0 looks nowhere else, so a literal
    // further along counts as missing and throws.
    void expect(const std::string& literal)
    {
        if (rest.rfind(literal, 0) != 0)
            throw std::invalid_argument("expected \"" + literal + "\" at: " + rest);
        rest.erase(0, literal.size());
    }
    // Returns what stands before the literal and drops both from the rest. With "1;-4)" left,
    // `until(";")` gives "1" and leaves "-4)". A missing literal throws, so a change in the
    // title's layout stops the test instead of shifting results under the wrong labels.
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
    // The calls follow the order of the title from left to right, and each separator is the start
    // of the next label. A label added to the title, or spacing that changes, must be repeated
    // here at the same place.
    PieceReader t(title);
    std::map<std::string, std::string> r;
    t.expect(" $y=$");
    r["y"] = t.until("     $Dy=$");
    r["Dy"] = t.until("     V(");
    // The coordinates are read in two pieces and the point is put together again, since the reader
    // drops the ";" and the ")" it stops at. The result has to match the `title_text` of the line
    // character for character.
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
    // The last result has no label after it and ends at the first space. If anything followed that
    // space, the check on `done` would report it.
    r["Tp2(2)"] = t.until(" ");
    EXPECT_TRUE(t.done()) << title;
    // A label with nothing after it states no result.
    for (auto it = r.begin(); it != r.end();)
        it = it->second.empty() ? r.erase(it) : std::next(it);
    return r;
}

// The derivative as the title writes it, its terms in any order ("2x - 2", "3 - 2x",
// "2469140.0x + 1.0e-5"): its slope and constant.
std::vector<Surd> title_derivative(const std::string& text)
{
    // Both start at zero and are added to, so a derivative without an x term or without a constant
    // still gives two numbers. For "3 - 2x" the first pass adds 3 to the constant, the second adds
    // −2 to the slope, and the result is {−2, 3}.
    mpq_class slope = 0, constant = 0;
    std::string rest = text;
    int sign = 1;
    // A minus in front of the first term has no spaces around it, so the search for " - " below
    // would not see it.
    if (rest.rfind('-', 0) == 0) {
        sign = -1;
        rest.erase(0, 1);
    }
    while (true) {
        // The separators are searched with their spaces, so the minus inside "1.0e-5" does not
        // split the number. The smaller position is the nearer separator, and when neither is
        // found both are `npos` and the term runs to the end.
        const std::size_t plus = rest.find(" + "), minus = rest.find(" - "), at = std::min(plus, minus);
        std::string term = rest.substr(0, at);
        const bool has_x = !term.empty() && term.back() == 'x';
        if (has_x)
            term.pop_back();
        // A bare "x" is empty once its letter is removed and stands for a coefficient of 1.
        const mpq_class value = sign * (term.empty() ? mpq_class(1) : exact_of_text(term).value());
        (has_x ? slope : constant) += value;
        if (at == std::string::npos)
            return {slope, constant};
        // The sign belongs to the next term, so it is set after the current one has been added.
        // The 3 skipped below is the length of the separator with its two spaces.
        sign = at == minus ? -1 : 1;
        rest = rest.substr(at + 3);
    }
}

// The numbers of a result as the title writes them, in the order of SolutionLine::values.
std::vector<Surd> title_numbers(const SolutionLine& line)
{
    // The derivative has a reader of its own because its terms may come in any order and its
    // numbers may carry an exponent.
    if (line.title_label == "Dy")
        return title_derivative(line.title_text);
    // Going through `words` and `plain_text` removes the dollar signs, so that "$y=$4.00$x$-12.00"
    // becomes "y=4.00x-12.00". The "y=" is then cut, leaving the right side to be read as numbers.
    std::string plain = plain_text(words(line.title_text));
    if (plain.rfind("y=", 0) == 0)
        plain.erase(0, 2);
    const std::optional<ReadForm> read = sheet_reading::read_form(plain, line.stated, true);
    if (!read)
        throw std::invalid_argument("unreadable title text " + line.title_text);
    return read->values;
}

bool same_values(const std::vector<Surd>& shown, const std::vector<Surd>& exact, bool unordered)
{
    // Comes first because everything after it indexes both lists by the size of one.
    if (shown.size() != exact.size())
        return false;
    const auto matches = [&](std::size_t i, std::size_t j) { return sheet_reading::same_value(shown[i], exact[j]); };
    // A form such as "1 ± 2" names two values without saying which comes first, so {3, −1} also
    // has to match {−1, 3}. If the crossed comparison fails, the one in order below still decides.
    if (unordered && shown.size() == 2 && matches(0, 1) && matches(1, 0))
        return true;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (!matches(i, i))
            return false;
    return true;
}

// A form after "≈": every number a rounding of its exact value (a number not shown as a plain
// decimal must be exact), and at least one of them not equal.
::testing::AssertionResult approximates(const ReadForm& form, const std::vector<Surd>& exact)
{
    // The loop below walks the exact values and indexes the form's numbers, so the counts must
    // agree first.
    if (form.values.size() != exact.size())
        return ::testing::AssertionFailure() << "not as many numbers as values";
    bool some_rounded = false;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const bool equal = sheet_reading::same_value(form.values[i], exact[i]);
        some_rounded = some_rounded || !equal;
        // A number that differs must have been written as a decimal and must be a correct
        // rounding. For 2 + 2√3 = 5.4641… the text 5.46 passes and 5.47 does not. The test on
        // `decimals[i]` comes before it is dereferenced, since a number in another form has none.
        if (!equal && !(form.decimals[i] && sheet_reading::rounds_to(exact[i], *form.decimals[i])))
            return ::testing::AssertionFailure() << "number " << i << " is not the exact value rounded";
    }
    // One rounded number is enough: "F(−1/6; −1) ≈ F(−0.17; −1)" is right although its second
    // coordinate is equal. When all are equal the sheet should have written "=", so that is a
    // failure.
    if (!some_rounded)
        return ::testing::AssertionFailure() << "\"≈\" between equal values";
    return ::testing::AssertionSuccess();
}

// The title's numbers for a line that states one of its results; none for the equation and the
// derivative, whose coefficients the title rounds differently (see check_rounded_coefficients).
std::vector<Surd> title_decimals(const SolutionLine& line)
{
    // The empty list makes the comparison with the title at the end of `check_worked_line` run
    // zero times.
    if (line.title_label.empty() || line.title_label == "y" || line.title_label == "Dy")
        return {};
    return title_numbers(line);
}

// One worked line (`text`): every form that shows numbers, checked against the values the line
// states, or against the form before it when the line states none; and a title's result against
// the title.
void check_worked_line(const SolutionLine& line, const std::string& text)
{
    // A line that states nothing still has numbers to compare from form to form, and they are read
    // as plain numbers.
    const Stated reading = line.stated == Stated::nothing ? Stated::number : line.stated;
    const std::vector<Surd> title = title_decimals(line);
    int read_count = 0;
    std::optional<ReadForm> previous;
    for (const Form& form : sheet_reading::forms_of(text)) {
        const std::optional<ReadForm> read = sheet_reading::read_form(form.text, reading);
        // Forms after "⇒" are equations rewritten and not values, so they are left to
        // `check_chain`. The remaining forms are held against the values the line states and not
        // against each other, so one wrong form cannot excuse the next.
        if (read && line.stated != Stated::nothing && form.link != "⇒") {
            ++read_count;
            if (form.link == "≈") {
                EXPECT_TRUE(approximates(*read, line.values)) << "≈ " << form.text;
            } else {
                // The order is free only for a pair, where the form may carry a "±". For points
                // and lines, swapped numbers would be an error.
                EXPECT_TRUE(same_values(read->values, line.values, line.stated == Stated::pair)) << "= " << form.text;
            }
        }
        if (read && previous && form.link == "=" && line.stated == Stated::nothing) {
            EXPECT_TRUE(same_values(read->values, previous->values, false)) << "= " << form.text;
        }
        // Also set when the form could not be read, so a form is compared with its direct
        // neighbour and never across one made of letters.
        previous = read;
    }
    // Forms that cannot be read are passed over silently above. This check keeps a line with a
    // result from going through with nothing compared at all.
    if (line.stated != Stated::nothing && !line.result.empty()) {
        EXPECT_GT(read_count, 0) << "no number of the result could be read";
    }
    // The values the forms were checked against, rounded as the title rounds them. (A form's own
    // decimal may have more places than the title's two, and rounding it again would round twice.)
    for (std::size_t i = 0; i < title.size() && i < line.values.size(); ++i)
        EXPECT_EQ(rounded_text(line.values[i]), rounded_text(title[i])) << "against the title, " << i;
}

// Looks for a whole sentence and within one step only, so a note about the title's rounding must
// stand in the step whose result it explains.
bool has_line(const SolutionStep& step, const std::string& text)
{
    for (const SolutionLine& line : step.lines)
        if (plain_text(line.words) == text)
            return true;
    return false;
}

// The title's equation and derivative are its rounded coefficients: the same as the sheet's exact
// ones, or the sheet says they are rounded.
void check_rounded_coefficients(const SolutionStep& step, const SolutionLine& line, const std::string& note)
{
    // Exactly one of the two must hold: the title's coefficients equal the exact ones, or the note
    // is there. A missing note and a needless note therefore both fail. With b = 9876543.21, six
    // significant digits cannot hold the value, so the note is required.
    const bool title_exact = same_values(title_numbers(line), line.values, false);
    EXPECT_NE(title_exact, has_line(step, note)) << line.title_label << ": " << line.title_text;
}

// False past the end of the text, which lets the scans below look ahead without checking the
// length themselves.
bool is_digit_at(const std::string& text, std::size_t at)
{
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool is_letter_at(const std::string& text, std::size_t at)
{
    // The cast is needed because `isalpha` is undefined for negative values, and the bytes of
    // accented letters and math signs can be negative when `char` is signed.
    return at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) != 0;
}

// A program's way of writing a number: "1e+06", "-0", "−0.00", "nan", "inf".
bool has_program_number(const std::string& sheet_text)
{
    // After this conversion the sheet's minus is a plain "-" and its "±" is a "~", so one scan
    // covers text written either way.
    const std::string text = sheet_reading::in_ascii(sheet_text);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Index of the first digit of a possible exponent. In "1e+06", with i on the "1", the sign
        // moves it to i + 3. In "2e3" there is no sign and it is i + 2.
        const std::size_t after_sign =
            text[i + 1] == 'e' && i + 2 < text.size() && (text[i + 2] == '+' || text[i + 2] == '-') ? i + 3 : i + 2;
        if (is_digit_at(text, i) && text[i + 1] == 'e' && is_digit_at(text, after_sign))
            return true;
    }
    // Looks at what follows each "-0". Another digit, as in "-05", is an ordinary number. The
    // comparisons at `at + 2` cannot start beyond the end, because the two characters found lie
    // before it.
    for (std::size_t at = text.find("-0"); at != std::string::npos; at = text.find("-0", at + 1)) {
        // "−0/(2·1)", "(−0 ± √16)" are −b with b = 0 put in: the sign of the formula, not of the number.
        if (is_digit_at(text, at + 2) || text.compare(at + 2, 1, "/") == 0 || text.compare(at + 2, 2, " ~") == 0)
            continue;
        // Without a decimal point it is a bare minus zero. With one, "-0.00" followed by no digit
        // is a negative value rounded away to nothing, while "-0.001" has a digit at `at + 5` and
        // "-0.49" does not begin with ".00", so both are accepted.
        if (text.compare(at + 2, 1, ".") != 0 || (text.compare(at + 2, 3, ".00") == 0 && !is_digit_at(text, at + 5)))
            return true;
    }
    for (const char* word : {"nan", "inf"})
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            if ((at == 0 || !is_letter_at(text, at - 1)) && !is_letter_at(text, at + 3))
                return true;
    return false;
}

// Tests the detector itself, since one that found nothing would let every sheet through. The
// accepted texts include words that contain "nan" or "inf", such as "eliminando" and "informa",
// and formulas where b = 0 stands behind the formula's own minus.
TEST(SolutionSteps, ProgramNumbersAreFound)
{
    for (const char* text : {"1e+06", "(1.5e-05)", "2e3", "= -0", "(-0)", "-0.00", "V(-0.00;1)", "nan", "= inf", "(−0)",
                             "−0.00", "V(−0; 1)"})
        EXPECT_TRUE(has_program_number(text)) << text;
    for (const char* text :
         {"-0.49", "-0.000954", "-0.001", "Discriminante", "eliminando", "informa", "1·10^20", "0.0001", "-05",
          "−0.49", "y − 0 = 4(x − 3)", "x = −0/(2·1)", "(−0 ± √16)/2"})
        EXPECT_FALSE(has_program_number(text)) << text;
}

// "Δ > 0: …", "Δ/4 < 0: …" agree with the last value worked out under that name.
void check_sign_words(const std::string& text, const std::map<std::string, Surd>& last_value)
{
    // Recognises the sentence by its shape: a name up to the first space, one relation character,
    // then " 0: ". For "Δ > 0: la parabola…" the name is "Δ". A worked line such as "Δ = b² − 4ac"
    // does not have " 0: " there and is left alone.
    const std::size_t space = text.find(' ');
    if (space == std::string::npos || text.compare(space + 2, 4, " 0: ") != 0)
        return;
    const std::string name = text.substr(0, space);
    const char relation = text[space + 1];
    if (relation != '<' && relation != '=' && relation != '>')
        return;
    // Stops here when the name was never worked out, as `at` below would throw. It also shows that
    // the sentence comes after the line that gives its value.
    ASSERT_EQ(last_value.count(name), 1u) << text;
    EXPECT_EQ(relation == '<' ? -1 : relation == '=' ? 0 : 1, last_value.at(name).sign()) << text;
}

struct Coverage {
    // Counts how often each sort of line was met. The tests on generated values demand minimum
    // counts at the end, because a generator that stopped producing, say, points inside the
    // parabola would otherwise pass with less and less checked.
    int rounded = 0, irrational = 0, decimal_only = 0, on_curve = 0, inside = 0, chains = 0;
};

// What a student copies from the sheet: one minus sign, U+2212, and no invisible character
// (zero-width spaces and joiners, the word joiner U+2060 and its kin, the soft hyphen, the BOM).
::testing::AssertionResult is_clean_text(const std::string& text)
{
    // Applies to sentences as well as formulas, so a hyphenated word in a step's text would fail
    // here too.
    if (text.find('-') != std::string::npos)
        return ::testing::AssertionFailure() << "a hyphen-minus in: " << text;
    for (const char* invisible : {"\u200B", "\u200C", "\u200D", "\u200E", "\u200F", "\u2060", "\u2061", "\u2062",
                                  "\u2063", "\u2064", "\uFEFF", "\u00AD"})
        if (text.find(invisible) != std::string::npos)
            return ::testing::AssertionFailure() << "an invisible character in: " << text;
    return ::testing::AssertionSuccess();
}

using Letters = std::map<std::string, Surd>;

// The values a step's letters stand for: a, b, c; x₀ from a heading "… x₀ = 3"; x_P and y_P from
// a heading "… P1(1; −5)".
Letters letters_of(const Solved& s, const std::string& heading)
{
    // Taken from the exact analysis and not from the title's texts, so the equations are tested
    // with the values as typed even where the title rounds them.
    const ExactValues& k = s.analysis.exact.k;
    Letters values{{"a", k.a}, {"b", k.b}, {"c", k.c}};
    const auto number = [](const std::string& text) { return sheet_reading::value_of(sheet_reading::in_ascii(text)); };
    if (const std::size_t at = heading.find("x₀ = "); at != std::string::npos)
        values["x₀"] = number(heading.substr(at + std::string("x₀ = ").size()));
    // The heading "Tp1(1), Tp1(2): tangenti condotte da P1(1; −5)" has parentheses before the
    // point, so the search for "(" starts at "da P". Without that text it starts at the end of the
    // heading and finds nothing. A point that is not given has no parenthesis after its name, and
    // x_P and y_P stay unset.
    const std::size_t open = heading.find("da P");
    const std::size_t paren = heading.find('(', open == std::string::npos ? heading.size() : open);
    if (paren != std::string::npos && heading.back() == ')') {
        // The length leaves out the opening and the closing parenthesis, giving "1; −5", which is
        // then split at the "; ".
        const std::string inside = heading.substr(paren + 1, heading.size() - paren - 2);
        const std::size_t semicolon = inside.find("; ");
        values["x_P"] = number(inside.substr(0, semicolon));
        values["y_P"] = number(inside.substr(semicolon + 2));
    }
    return values;
}

// Values of x, y and m at which two equations that are the same equation agree.
const std::vector<std::array<mpq_class, 3>>& samples()
{
    // Two different equations can agree at a single point, so several are tried, with zeros,
    // negatives and fractions among them. The values are exact rationals, so the comparison needs
    // no tolerance.
    static const std::vector<std::array<mpq_class, 3>> points{
        {0, 0, 0}, {1, 2, -1}, {-3, 5, 2}, {7, -2, 3}, {mpq_class(1, 2), mpq_class(1, 3), mpq_class(-5, 7)}, {11, 13, 17}};
    return points;
}

// A chain "equation ⇒ equation ⇒ …": each is the first one rewritten, so left − right is the same
// for every x, y (and m, when m is not a known number), the first with the letters' values put in.
// Returns the last equation, which a line that states a result ends with.
std::string check_chain(const std::string& text, const Letters& known)
{
    // Cuts the text at each arrow. The arrow takes several bytes, so the step past it is computed
    // from the literal and not written as a number.
    std::vector<std::string> equations;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(" ⇒ ", start);
        equations.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + std::string(" ⇒ ").size();
    }
    for (const auto& [x, y, m] : samples()) {
        // A fresh copy for each sample, so that a sample value of m does not stay on for the next
        // one.
        Letters values = known;
        values["x"] = x;
        values["y"] = y;
        // `emplace` keeps an m that is already known. In a To step the slope was worked out a line
        // earlier and must be used, while in the equations of the lines through P the m is free
        // and takes the sample's value. An assignment here would break the first kind.
        values.emplace("m", m);
        std::optional<Surd> first;
        for (const std::string& equation : equations) {
            // The part after "≈" is cut off, because a rounded equation is not the same equation.
            // As an example, for y − 0 = 4(x − 3) and y = 4x − 12 at x = 1, y = 2, left minus
            // right is 2 + 8 = 10 and 2 − (4 − 12) = 10. An equation multiplied by a factor would
            // not pass.
            const std::optional<Surd> value =
                sheet_reading::equation_value(equation.substr(0, equation.find(" ≈ ")), values);
            if (!value)
                continue;
            if (!first)
                first = value;
            else
                EXPECT_TRUE(sheet_reading::same_value(*value, *first)) << "not the same equation: " << equation;
        }
        // Equations that cannot be read are skipped, so this makes sure that at least one was.
        EXPECT_TRUE(first.has_value()) << "no equation in: " << text;
    }
    // Returned with its "≈" part still on it, so the caller can also check the rounding.
    return equations.back();
}

void check_sheet(const Solved& s, Coverage& coverage)
{
    // Made from the same texts and derivative as the steps and then read back from its text alone,
    // so an error in how the title is put together shows up as well.
    const std::map<std::string, std::string> title = title_results(make_title(s.texts, s.derivative));
    std::set<std::string> stated;
    int decimal_notes = 0;
    for (const SolutionStep& step : s.steps) {
        EXPECT_FALSE(has_program_number(step.heading)) << step.heading;
        EXPECT_TRUE(is_clean_text(step.heading));
        // Starts again at each step with the letters its heading gives. This is what keeps m or s
        // of one point from being used for the next, whose lines have the same names.
        Letters last_value = letters_of(s, step.heading);
        for (const SolutionLine& line : step.lines) {
            const std::string text = line_text(line);
            SCOPED_TRACE(text);
            EXPECT_FALSE(has_program_number(text));
            EXPECT_TRUE(is_clean_text(text));
            // Done before the line itself is recorded, so a sentence is judged by the values
            // worked out above it.
            check_sign_words(text, last_value);
            if (!line.words.empty()) {
                decimal_notes += text.rfind("Il valore esatto ha troppe cifre", 0) == 0;
                coverage.decimal_only += text.rfind("Il valore esatto ha troppe cifre", 0) == 0;
                coverage.on_curve += text.find("sta sulla parabola") != std::string::npos;
                coverage.inside += text.find("è interno") != std::string::npos;
                // A sentence has no forms and states no title result, so nothing below applies to
                // it.
                continue;
            }
            if (text.find(" ⇒ ") != std::string::npos) {
                ++coverage.chains;
                // The chain is checked as a whole first, and then only its last equation is
                // compared with the line's values and with the title. The earlier ones may still
                // contain letters.
                check_worked_line(line, check_chain(text, last_value));
            } else {
                check_worked_line(line, text);
            }
            coverage.rounded += text.find(" ≈ ") != std::string::npos;
            coverage.irrational += text.find("√") != std::string::npos && line.stated == Stated::pair;
            if (line.stated == Stated::number) {
                // The name is the text before the first " = ", such as "Δ′/4" or "y₀". Later
                // sentences and equations of the step look the value up under exactly this
                // spelling, so a line that names it differently would not be found.
                last_value[text.substr(0, text.find(" = "))] = line.values[0];
                // "m₁ = m₂ = s = 1.4" names two values.
                for (const Form& form : sheet_reading::forms_of(text))
                    if (!form.text.empty() && sheet_reading::name_at(form.text, 0) == form.text)
                        last_value[form.text] = line.values[0];
            }
            if (line.title_label.empty())
                continue;
            // The insertion fails when the label is already there, which catches a result worked
            // out twice.
            EXPECT_TRUE(stated.insert(line.title_label).second) << "stated twice";
            // Must hold before `at` is used on the same key below, which would throw for a label
            // the title lacks.
            ASSERT_EQ(title.count(line.title_label), 1u) << "the title states no such result";
            EXPECT_EQ(line.title_text, title.at(line.title_label));
            if (line.title_label == "y")
                check_rounded_coefficients(step, line,
                                           "Nel titolo i coefficienti sono scritti con al più sei cifre "
                                           "significative, quindi arrotondati.");
            if (line.title_label == "Dy")
                check_rounded_coefficients(step, line,
                                           "Nel titolo la derivata viene dai coefficienti arrotondati "
                                           "dell'equazione.");
        }
    }
    EXPECT_LE(decimal_notes, 1) << "a note for the whole sheet is said once";
    std::set<std::string> in_title;
    for (const auto& [label, text] : title)
        in_title.insert(label);
    // Compared as sets, so it fails both for a title result that no line works out and for a line
    // that claims a result the title leaves empty.
    EXPECT_EQ(stated, in_title) << "every result of the title is worked out";
}

TEST(SolutionSteps, EveryLineHoldsForTheWorkedExampleAndTheCases)
{
    Coverage coverage;
    check_sheet(solve(testing_values::worked_example()), coverage);
    for (const SheetCase& c : sheet_cases()) {
        SCOPED_TRACE(c.name);
        check_sheet(solve(typed(c.typed)), coverage);
    }
}

// The kinds of exercise a sheet of the table is, so that the table is seen to hold every kind.
std::set<std::string> kinds_of(const Solved& s, const TypedTexts& typed)
{
    const ExactAnalysis& e = s.analysis.exact;
    // Decided from the exact values. A tiny discriminant such as 0.000016 therefore counts as
    // positive, although it would show as 0.00 with two decimals.
    std::set<std::string> kinds{sgn(e.k.a) < 0 ? "a < 0" : "a > 0"};
    kinds.insert(sgn(e.delta) < 0 ? "Δ < 0" : sgn(e.delta) == 0 ? "Δ = 0" : "Δ > 0");
    for (const std::string* text : {&typed.a, &typed.b, &typed.c, &typed.Xo1, &typed.Xo2, &typed.Xp1, &typed.Yp1,
                                    &typed.Xp2, &typed.Yp2}) {
        // An optional field left empty has no value and adds no kind.
        const std::optional<mpq_class> value = exact_of_text(*text);
        if (!value)
            continue;
        if (text->find('.') != std::string::npos)
            kinds.insert("decimals");
        if (abs(*value) >= 1000000)
            kinds.insert("huge");
        if (sgn(*value) != 0 && abs(*value) <= mpq_class(1, 1000))
            kinds.insert("tiny");
    }
    // True when exactly one of the two texts is empty, that is when a point lacks one coordinate.
    if (typed.Xp1.empty() != typed.Yp1.empty() || typed.Xp2.empty() != typed.Yp2.empty())
        kinds.insert("one coordinate only");
    for (const auto& tangents : {e.tp1, e.tp2}) {
        if (!tangents)
            continue;
        kinds.insert(tangents->place == PointPlace::inside ? "inside" : tangents->place == PointPlace::on ? "on" : "outside");
        // A point on the curve has the single rational slope b + 2ax_P, and one inside has no
        // tangent, so irrational slopes are looked for outside only. Looking at the lower one is
        // enough: s − √(Δ′/4) and s + √(Δ′/4) are both rational or both irrational.
        if (tangents->place == PointPlace::outside && !tangents->low.m.is_rational())
            kinds.insert("irrational slopes");
    }
    if (e.to1 || e.to2)
        kinds.insert("tangent at x₀");
    return kinds;
}

// A class's exercises, every kind of them: each sheet read back line by line, every "=" exact,
// every "≈" within half a unit of its last place, one minus sign, nothing invisible.
TEST(SolutionSteps, EveryLineHoldsForEveryKindOfExercise)
{
    const auto& table = testing_values::exercises();
    EXPECT_GE(table.size(), 40u);
    Coverage coverage;
    std::set<std::string> kinds;
    for (const testing_values::Exercise& exercise : table) {
        SCOPED_TRACE(exercise.name);
        const CoefficientSet k = typed(exercise.typed);
        // Unlike generated values, an exercise of the table may not be refused. The test stops
        // here with a message before `solve` would throw.
        ASSERT_TRUE(analyse(k).has_value()) << "every exercise of the table has a window and a sheet";
        const Solved s = solve(k);
        check_sheet(s, coverage);
        kinds.merge(kinds_of(s, exercise.typed));
    }
    // Equality, not inclusion: the table must hold every kind, and a kind added to `kinds_of` has
    // to be listed here too.
    EXPECT_EQ(kinds, (std::set<std::string>{"a < 0", "a > 0", "Δ < 0", "Δ = 0", "Δ > 0", "decimals", "huge", "tiny",
                                            "one coordinate only", "inside", "on", "outside", "irrational slopes",
                                            "tangent at x₀"}));
    EXPECT_GT(coverage.chains, 100);
    EXPECT_GT(coverage.rounded, 50);
}

// Values as a student types them: whole numbers, decimals of one to three places, large and tiny
// ones, a few with many digits or in exponent notation, zeros with and without a minus, empty
// optional fields; one point in four exactly on the parabola, written whole.
class TypedValueMaker {
public:
    // A fixed seed gives the same values at each run of one build. The engine's numbers are set by
    // the C++ standard but those of the distributions are not, so another standard library may
    // give other values.
    explicit TypedValueMaker(unsigned seed)
        : random(seed)
    {
    }

    TypedTexts next()
    {
        // The fields are drawn in a fixed order, and adding or moving a draw changes every value
        // after it, along with the counts the test expects. The curve's y needs a, b and c, so it
        // is worked out last.
        TypedTexts t;
        do
            t.a = number();
        while (exact_of_text(t.a).value() == 0);
        t.b = number();
        t.c = number();
        t.Xo1 = optional();
        t.Xo2 = optional();
        t.Xp1 = optional();
        t.Yp1 = optional();
        t.Xp2 = optional();
        t.Yp2 = optional();
        // Replaces whatever was drawn for y, even an empty field, so such a point always has both
        // coordinates. A point drawn freely would almost never fall exactly on the curve.
        if (!t.Xp1.empty() && pick(4) == 0)
            t.Yp1 = on_the_parabola(t, t.Xp1);
        if (!t.Xp2.empty() && pick(4) == 0)
            t.Yp2 = on_the_parabola(t, t.Xp2);
        return t;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Writes units divided by a power of ten exactly: 12345 with 2 places is 123.45. No floating
    // point is involved, so the text has just the digits that were meant.
    std::string scaled(long long units, int places)
    {
        mpz_class den;
        mpz_ui_pow_ui(den.get_mpz_t(), 10, static_cast<unsigned long>(places));
        // The number goes through text because `mpz_class` has no constructor from `long long`.
        // The fraction built this way may not be in lowest terms, and GMP requires that before it
        // is used, hence the call below.
        mpq_class value(mpz_class(std::to_string(units)), den);
        value.canonicalize();
        return exact_decimal_text(value).value();
    }

    long long between(long long low, long long high)
    {
        return std::uniform_int_distribution<long long>(low, high)(random);
    }

    std::string number()
    {
        // Seven of the ten draws go to one special sort each, and the remaining three to small
        // whole numbers. The sorts reach 10^9 with two decimals in case 3, at most 0.000999 in
        // size in case 4, and up to fifteen digits with the point anywhere in case 5.
        switch (pick(10)) {
        case 0:
            return pick(2) == 0 ? "0" : "-0";
        case 1:
            return scaled(between(-10000, 10000), 2);
        case 2:
            return scaled(between(-10000, 10000), 3);
        case 3:
            return scaled(between(-100000000000, 100000000000), 2);
        case 4:
            return scaled(between(-999, 999), 6);
        case 5:
            return scaled(between(-999999999999999, 999999999999999), pick(16));
        case 6:
            // Gives texts such as "3.5e-4", always positive, so that reading typed exponents is
            // covered.
            return std::to_string(between(1, 9)) + "." + std::to_string(between(0, 9)) + "e" +
                std::to_string(between(-6, 8));
        default:
            return std::to_string(between(-10, 10));
        }
    }

    std::string optional() { return pick(4) == 0 ? "" : number(); }

    static std::string on_the_parabola(const TypedTexts& t, const std::string& x_text)
    {
        // Needs a, b, c and x filled in, since `value` throws on an empty text. Sums and products
        // of finite decimals are finite decimals, so the y can be written whole: for x² − 2x − 3
        // at x = 0.5 it is 0.25 − 1 − 3 = −3.75. A rounded y would lie just off the curve and
        // become another case.
        const mpq_class a = exact_of_text(t.a).value(), b = exact_of_text(t.b).value(), c = exact_of_text(t.c).value(),
                        x = exact_of_text(x_text).value();
        return exact_decimal_text(mpq_class(a * x * x + b * x + c)).value();
    }

    std::mt19937_64 random;
};

std::string described(const TypedTexts& t)
{
    // Lists the texts as typed, so a failing set can be copied into the table of cases.
    return "a=" + t.a + " b=" + t.b + " c=" + t.c + " Xo1=" + t.Xo1 + " Xo2=" + t.Xo2 + " Xp1=" + t.Xp1 +
        " Yp1=" + t.Yp1 + " Xp2=" + t.Xp2 + " Yp2=" + t.Yp2;
}

TEST(SolutionSteps, EveryLineHoldsForManyTypedValues)
{
    TypedValueMaker values(20261216);
    Coverage coverage;
    // Stops after the first set with a failure, since one mistake in the steps would otherwise be
    // reported for hundreds of sheets. Refused sets count towards the 1000.
    for (int n = 0; n < 1000 && !HasFailure(); ++n) {
        const TypedTexts t = values.next();
        const CoefficientSet k = typed(t);
        if (!analyse(k))
            continue; // refused values have no window, no title and no sheet
        SCOPED_TRACE(described(t));
        check_sheet(solve(k), coverage);
    }
    // Every kind of line was met.
    EXPECT_GT(coverage.rounded, 5000);
    // These minimums belong to the seed and to the mix in `number`. After changing either, see
    // whether a lower count means fewer lines of that sort were drawn or that the steps stopped
    // writing them.
    EXPECT_GT(coverage.irrational, 300);
    EXPECT_GT(coverage.decimal_only, 300);
    EXPECT_GT(coverage.on_curve, 150);
    EXPECT_GT(coverage.inside, 100);
}

// Values given as numbers alone, as tests and benchmarks give them: read as the shortest decimal of
// each double, so that most have sixteen or seventeen digits and many results are too long to write.
class NumberValueMaker {
public:
    explicit NumberValueMaker(unsigned seed)
        : random(seed)
    {
    }

    CoefficientSet next()
    {
        CoefficientSet k;
        do
            k.a = number();
        while (k.a == 0);
        // The loop above also draws again for −0.0, which compares equal to 0.
        k.b = number();
        k.c = number();
        k.Xo1 = optional();
        k.Xo2 = optional();
        k.Xp1 = optional();
        k.Yp1 = optional();
        k.Xp2 = optional();
        k.Yp2 = optional();
        return k;
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    double number()
    {
        // Both zeros are drawn because a double keeps the sign of −0.0, and the sheet must not
        // show it. Case 4 rounds to a whole number and divides by 100, giving at most two
        // decimals, such as 1.23, so that short values stand beside the long ones.
        switch (pick(8)) {
        case 0:
            return 0.0;
        case 1:
            return -0.0;
        case 2:
            return std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        case 3:
            return std::uniform_real_distribution<double>(-0.001, 0.001)(random);
        case 4:
            return std::round(std::uniform_real_distribution<double>(-1000, 1000)(random)) / 100;
        default:
            return pick(21) - 10;
        }
    }

    std::optional<double> optional()
    {
        // A missing value is an empty optional here, where the typed values use an empty text.
        if (pick(4) == 0)
            return std::nullopt;
        return number();
    }

    std::mt19937 random;
};

TEST(SolutionSteps, EveryLineHoldsForManyValuesGivenAsNumbers)
{
    NumberValueMaker values(20261217);
    Coverage coverage;
    for (int n = 0; n < 300 && !HasFailure(); ++n) {
        const CoefficientSet k = values.next();
        // Has to come before `solve`, which throws on refused values.
        if (!analyse(k))
            continue;
        SCOPED_TRACE("values #" + std::to_string(n));
        check_sheet(solve(k), coverage);
    }
    // The note on decimals is said once a sheet.
    EXPECT_GT(coverage.decimal_only, 200);
}

// The exercises of class tests, every kind, as their keys work them out: the parabolas given and
// those found, with their x₀ or their point P.
TEST(SolutionSteps, EveryLineHoldsForTheExercisesOfAClassTest)
{
    Coverage coverage;
    // Kept in a variable of its own, because the loops below hold references into its versions and
    // exercises.
    const ClassTest test = make_class_test({3, 16, 35, {}, "Verifica"});
    for (const TestVersion& version : test.versions)
        for (const Exercise& e : version.exercises) {
            SCOPED_TRACE(e.statement);
            // The exercises are turned into the same set of values as typed input and then go
            // through the same chain, so the class test gets the full reading of every line and
            // not a lighter one.
            check_sheet(solve(exercise_coefficients(e)), coverage);
        }
    // Their surds, in the roots and the slopes through P, are worked out too.
    EXPECT_GT(coverage.chains, 20);
    // Asks for at least one pair written with a root. Without it the exercises could all come out
    // rational, and the surds would go unchecked here.
    EXPECT_GT(coverage.irrational, 0);
}

} // namespace
} // namespace orvik
