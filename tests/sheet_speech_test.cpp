// The worked solution as a voice says it: each formula in words, fractions, roots and powers
// included, and each row of the sheet one text with its level as a heading.
#include <gtest/gtest.h>

#include "plot/plot_solution.h"
#include "plot_window_probe.h"
#include "sheet/sheet_fonts.h"
#include "sheet/sheet_reading.h"
#include "sheet/sheet_rows.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

// Checks the Italian wording and where the voice pauses. A comma follows a fraction with a
// compound part or a root of a sum, unless a semicolon, a closing parenthesis or the end comes
// next; {2|2} + {1|3} has none. Exponents 2 and 3 have words of their own, while another is said
// with "alla", as in "10 alla meno 7".
TEST(SheetSpeech, SaysFractionsRootsAndPowersInWords)
{
    const struct {
        const char* name;
        Formula formula;
        const char* said;
    } cases[] = {
        {"the solving rule", math("x = {−b ± √Δ|2a}"), "x uguale meno b più o meno radice di delta, fratto 2 a"},
        {"a pause after each compound part", math("x = {−b|2a} = {−%|2·%}", {"(−2)", "1"}),
         "x uguale meno b, fratto 2 a, uguale meno (meno 2), fratto 2 per 1"},
        {"numbers alone need no pause", math("{2|2} + {1|3}"), "2 fratto 2 più 1 fratto 3"},
        {"a fraction in a fraction", math("{{1|2}|3}"), "1 fratto 2, fratto 3"},
        {"squares and cubes", math("y = ax^2 + bx^3"), "y uguale a x al quadrato più b x al cubo"},
        {"another exponent", joined({math("10"), {MathPiece{MathPiece::Kind::power, "-7", {}, {}, {}}}}),
         "10 alla meno 7"},
        {"a product of letters after a number", math("Δ = b^2 − 4ac"), "delta uguale b al quadrato meno 4 a c"},
        {"a root of a sum", math("√{1 + 4m} = 3"), "radice di 1 più 4 m, uguale 3"},
        {"a root of a number", math("√{16}"), "radice di 16"},
        {"subscripts", math("y − y_P = m_2(x − x_0)"), "y meno y di P uguale m due (x meno x zero)"},
        {"decimals with a comma", math("{0.25|12} ≈ 0.02"), "0,25 fratto 12 circa 0,02"},
        {"inside parentheses no pause before the close", math("V({−b|2a}; {−Δ|4a})"),
         "V(meno b, fratto 2 a; meno delta, fratto 4 a)"},
        {"a system", system({math("y = x^2"), math("y = 2x")}), "sistema: y uguale x al quadrato; y uguale 2 x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spoken_formula(c.formula), c.said) << c.name;
}

// The spoken rows must pair one to one with the rows the sheet lays out, here at a width of 300.
// The assertion on their number comes first because the checks below index into them.
TEST(SheetSpeech, GivesOneTextForEachRowOfTheSheetWithItsHeadings)
{
    OpenWindow plot{worked_example()};
    const std::vector<SolutionStep> steps = plot_solution(*plot.w);
    const std::vector<SpokenRow> rows = spoken_rows(steps);
    ASSERT_EQ(rows.size(), sheet_rows(steps, SheetFonts::standard(), 300).size());

    EXPECT_EQ(rows[0].text, "Orvik, soluzione");
    EXPECT_EQ(rows[0].heading_level, 1);
    EXPECT_EQ(rows[1].text, "1. Equazione");
    EXPECT_EQ(rows[1].heading_level, 2);
    // Row of the current step's heading; row 0 is the title.
    std::size_t at = 1;
    for (const SolutionStep& step : steps) {
        EXPECT_EQ(rows[at].heading_level, 2) << step.heading;
        // A search, not an equality, because the row also carries the step's number, as in "1.
        // Equazione". The heading goes through the same speech conversion before it is compared.
        EXPECT_NE(rows[at].text.find(spoken_formula(upright(step.heading))), std::string::npos) << step.heading;
        // Counts from 1 because row `at` is the heading itself; level 0 marks a row that is no
        // heading.
        for (std::size_t line = 1; line <= step.lines.size(); ++line)
            EXPECT_EQ(rows[at + line].heading_level, 0) << rows[at + line].text;
        at += 1 + step.lines.size();
    }
    // Having passed each heading and its lines, `at` must be one past the last row, so no row is
    // left over after the last step.
    EXPECT_EQ(at, rows.size());

    // Gathers the title and headings as well, so the search for written signs at the end covers
    // them too.
    std::vector<std::string> texts;
    for (const SpokenRow& row : rows)
        texts.push_back(row.text);
    for (const char* line :
         {"delta uguale b al quadrato meno 4 a c uguale (meno 2) al quadrato meno 4 per 1 per (meno 3) uguale 16",
          "x uguale meno b più o meno radice di delta, fratto 2 a"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            // True only when the row begins with the expected words; it may go on after them, as a
            // derivation does once its values are put in.
            return t.rfind(line, 0) == 0;
        })) << line;
    // Nothing of the written form is left for a voice to stumble on.
    for (const std::string& text : texts)
        for (const char* sign : {"/", "√", "²", "−", "·", "^", "_", ".0"})
            EXPECT_EQ(text.find(sign), std::string::npos) << sign << " in " << text;
}

} // namespace
} // namespace orvik
