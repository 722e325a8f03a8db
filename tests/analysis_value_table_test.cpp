// The table of values: seven abscissas one apart about the vertex's, each ordinate exact on the
// parabola, in a step of its own.
#include <gtest/gtest.h>

#include "analysis/exact_number.h"
#include "support/rational_text.h"
#include "solution/value_table_steps.h"

namespace orvik::value_table_tests {
namespace {

// A decimal ("-0.5") or a fraction ("-1/12").
mpq_class q(const char* text)
{
    return testing::rational_of(text);
}

ExactAnalysis analysis_of(const char* a, const char* b, const char* c)
{
    return exact_analysis(ExactValues{q(a), q(b), q(c), {}, {}, {}, {}, {}, {}});
}

TEST(ValueTable, HasSevenAbscissasAboutTheVertex)
{
    const struct {
        const char *a, *b, *c;
        const char* first; // the first abscissa; the others follow one apart
    } cases[] = {
        {"1", "-2", "-3", "-2"},   // x_V = 1
        {"1", "-1", "0", "-2.5"},  // x_V = 0.5: symmetric about the axis
        {"2", "-1", "0", "-2.75"}, // x_V = 0.25
        {"3", "-2", "1", "-3"},    // x_V = 1/3: about the whole number nearest to it
        {"-1", "5", "0", "-0.5"},  // x_V = 2.5 exactly
        {"0.5", "-7", "0", "4"},   // x_V = 7
        {"1", "5", "0", "-5.5"},   // x_V = -2.5
        {"3", "5", "0", "-4"},     // x_V = -5/6: nearest whole -1
    };
    for (const auto& t : cases) {
        const ExactAnalysis e = analysis_of(t.a, t.b, t.c);
        const std::vector<mpq_class> xs = value_table_abscissas(e);
        ASSERT_EQ(xs.size(), 7u);
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_EQ(xs[i], q(t.first) + int(i)) << t.a << " " << t.b << " " << i;
    }
}

// The line's values pair each x with its y, and every y is the equation's at that x.
TEST(ValueTable, TheOrdinatesAreTheEquationsExactly)
{
    const struct {
        const char *a, *b, *c;
    } cases[] = {
        {"1", "-2", "-3"}, {"0.3", "1.7", "-2.2"}, {"-1/3", "2/3", "1"}, {"1e-3", "0", "5"}, {"12", "-7", "0.5"}};
    for (const auto& t : cases) {
        const ExactAnalysis e = analysis_of(t.a, t.b, t.c);
        const SolutionStep step = value_table_step(e);
        EXPECT_EQ(step.heading, "Tabella dei valori");
        const SolutionLine* table = nullptr;
        for (const SolutionLine& line : step.lines)
            if (!line.formula.empty() && line.formula.front().kind == MathPiece::Kind::table)
                table = &line;
        ASSERT_NE(table, nullptr);
        const auto& cells = table->formula.front().cells;
        ASSERT_EQ(cells.size(), 8u); // the heading and seven rows
        ASSERT_EQ(table->values.size(), 14u);
        const mpq_class a = q(t.a), b = q(t.b), c = q(t.c);
        for (std::size_t i = 0; i < 7; ++i) {
            const mpq_class x = table->values[2 * i].p(), y = table->values[2 * i + 1].p();
            EXPECT_EQ(x, value_table_abscissas(e)[i]);
            EXPECT_EQ(y, a * x * x + b * x + c) << t.a;
            EXPECT_EQ(cells[i + 1].size(), 2u);
        }
        // Symmetric about the axis when centred on it.
        if (value_table_abscissas(e)[3] == e.vx) {
            EXPECT_EQ(table->values[1].p(), table->values[13].p()) << t.a;
        }
    }
}

TEST(ValueTable, ReadsAsARowOfCellsInPlainText)
{
    const SolutionStep step = value_table_step(analysis_of("1", "-2", "-3"));
    const std::string text = plain_text(step.lines.back().formula);
    EXPECT_EQ(text, "x = −2, y = 5; x = −1, y = 0; x = 0, y = −3; x = 1, y = −4; x = 2, y = −3; x = 3, y = 0; "
                    "x = 4, y = 5");
}

} // namespace
} // namespace orvik::value_table_tests
