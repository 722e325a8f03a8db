// The worked solution as assistive technology reads it: lines of plain text with exponents and
// fractions written on the line.
#include <gtest/gtest.h>

#include "plot/plot_solution.h"
#include "plot_window_probe.h"
#include "sheet/sheet_reading.h"
#include "support/values.h"

namespace orvik {
namespace {

using testing::OpenWindow;
using testing_values::worked_example;

// Checks the one-line form of a formula. A part of a fraction goes in parentheses when it is a
// sum, a product, a signed value or a power, and a lone number, letter or root stays bare: {1|3}
// gives 1/3, {−b|2a} gives (−b)/(2a). A whole fraction is wrapped too when a factor or another
// division follows it.
TEST(SheetReading, WritesExponentsAndFractionsOnTheLine)
{
    // The strings after the markup fill its % marks in order, so "(-2)" and "1" turn {−%|2·%} into
    // (−(-2))/(2·1).
    const struct {
        const char* name;
        Formula formula;
        const char* linear;
    } cases[] = {
        {"exponents", math("Δ = b^2 − 4ac = %^2", {"(-2)"}), "Δ = b² − 4ac = (-2)²"},
        {"products over each other", math("x = {−b|2a}"), "x = (−b)/(2a)"},
        {"values put in", math("= {−%|2·%}", {"(-2)", "1"}), "= (−(-2))/(2·1)"},
        {"a sum over a product", math("y = −{1 + Δ|4a}"), "y = −(1 + Δ)/(4a)"},
        {"numbers", math("{1|3} + {0.25|12}"), "1/3 + 0.25/12"},
        {"a root and a letter", math("{√2|2} + {Δ|4}"), "√2/2 + Δ/4"},
        {"a fraction before a factor", math("y = {1 + √5|2}x − {1|2}(x − 1)"), "y = ((1 + √5)/2)x − (1/2)(x − 1)"},
        {"a fraction in a fraction", math("{{1|2}|3}"), "(1/2)/3"},
        {"a power in a fraction", math("{x^2|2}"), "(x²)/2"},
        {"words", words("con $a$ = 0 il termine in $x^2$ sparisce"), "con a = 0 il termine in x² sparisce"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linear_text(c.formula), c.linear) << c.name;
}

// The split keeps empty pieces, so a blank line or a trailing newline in the reading would add an
// entry and break the count below.
QStringList lines_of(const std::vector<SolutionStep>& steps)
{
    return QString::fromStdString(sheet_reading(steps)).split(u'\n');
}

TEST(SheetReading, ReadsTheSheetLineByLineInItsOrder)
{
    OpenWindow plot{worked_example()};
    const std::vector<SolutionStep> steps = plot_solution(*plot.w);
    const QStringList lines = lines_of(steps);

    // The title, then each heading followed by its lines.
    qsizetype expected = 1;
    // A step with three lines adds four: its heading and those three.
    for (const SolutionStep& step : steps)
        expected += 1 + static_cast<qsizetype>(step.lines.size());
    // Stops the test on a mismatch, since the indexing below relies on this count.
    ASSERT_EQ(lines.size(), expected);
    EXPECT_EQ(lines[0], "Orvik - soluzione");
    EXPECT_EQ(lines[1], "1. Equazione");
    EXPECT_EQ(lines[2], QString::fromUtf8("y = ax² + bx + c = 1·x² + (−2)·x + (−3) = x² − 2x − 3"));
    // Index of the current step's heading, 1 being the line after the title. The first step has
    // one line, at 2, so the second heading is expected at 3.
    qsizetype heading = 1;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(lines[heading], QString::number(i + 1) + ". " + QString::fromStdString(steps[i].heading));
        heading += 1 + static_cast<qsizetype>(steps[i].lines.size());
    }
    // These must match whole lines, not parts of them.
    for (const char* line : {"Δ = b² − 4ac = (−2)² − 4·1·(−3) = 16",
                             "x = (−b ± √Δ)/(2a) = (−(−2) ± √16)/(2·1) = (2 ± 4)/2 = 1 ± 2",
                             "V((−b)/(2a); (−Δ)/(4a)) = V((−(−2))/(2·1); (−16)/(4·1)) = V(2/2; −16/4) = V(1; −4)",
                             "y₀ = ax₀² + bx₀ + c = 1·3² + (−2)·3 + (−3) = 0",
                             "y − y_P = m₂(x − x_P) ⇒ y + 4 = 0 ⇒ y = −4"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

} // namespace
} // namespace orvik
