/*
 * Checks two conversions of text whose math stands between dollar signs: math_rich_text turns it
 * into markup with italics, raised and lowered parts, and math_reading into one plain line with
 * Unicode signs. Rows of one shared type feed both suites, and every row runs as a test of its own
 * that compares the whole result, so spaces count as much as the math.
 */
#include "figure_fixture.h"
#include "figure/math_text.h"
#include <gtest/gtest.h>

namespace orvik {
namespace {

// A text with math segments and what it becomes.
struct MathCase {
    // Ends up in the test's name, so it may hold only letters, digits and underscores and must be
    // unique within its suite.
    const char* name;
    const char* text;
    const char* expected;
};

class MathRichText : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathRichText, Converts)
{
    EXPECT_EQ(math_rich_text(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

// Dollars pair from left to right: in "$y=$$x^2$-2$x$-3" the double dollar closes one segment and
// opens the next, and the "-2" between segments is copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathRichText,
    ::testing::Values(
        MathCase{"plain_text_keeps_every_space", "  V(1.00;-4.00)     F(", "  V(1.00;-4.00)     F("},
        MathCase{"letters_italic_superscript", "a $x^2$ b", "a <i>x</i><sup>2</sup> b"},
        MathCase{"touching_segments", " $y=$$x^2$-2$x$-3", " <i>y</i>=<i>x</i><sup>2</sup>-2<i>x</i>-3"},
        MathCase{"digits_and_signs_upright", "$Tp1(1):$  ", "<i>Tp</i>1(1):  "},
        MathCase{"group_superscript", "$x^{2y}$", "<i>x</i><sup>2<i>y</i></sup>"},
        MathCase{"subscript", "$x_1$", "<i>x</i><sub>1</sub>"},
        MathCase{"spaces_inside_math_dropped", "$a b$", "<i>ab</i>"},
        MathCase{"markup_characters_escaped", "a<b & $c>d$", "a&lt;b &amp; <i>c</i>&gt;<i>d</i>"},
        MathCase{"lines_broken_at_newline", " $To1:$ \n x ", " <i>To</i>1: <br> x "},
        MathCase{"unpaired_dollar_stays", "cost $5", "cost $5"},
        MathCase{"unclosed_group_runs_to_the_end", "$x^{2$", "<i>x</i><sup>2</sup>"},
        MathCase{"caret_at_the_end", "$x^$", "<i>x</i><sup></sup>"},
        MathCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, because an instantiation runs its rows through every TEST_P of its fixture,
// and these expect another conversion.
class MathReading : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathReading, SaysTheLineAsPlainText)
{
    EXPECT_EQ(math_reading(QString::fromUtf8(GetParam().text)).toStdString(), GetParam().expected);
}

// Wide runs of spaces separate columns and become ", ", while two spaces shrink to one. A minus
// between terms gets a space on each side, one after "=" stays with its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathReading,
    ::testing::Values(
        MathCase{"square_raised_signs_apart", " $y=$$x^2$-2$x$-3", "y = x² − 2x − 3"},
        MathCase{"columns_become_a_list", " V(1.00;-4.00)     F(1.00;-3.75) ", "V(1.00; −4.00), F(1.00; −3.75)"},
        MathCase{"two_spaces_stay_one", "$To1:$  $y=$4.00$x$-12.00", "To1: y = 4.00x − 12.00"},
        MathCase{"leading_minus_after_equals", "$y=$-4.00$x$+1", "y = −4.00x + 1"},
        MathCase{"spaced_difference_once", "$Dy=$2x - 2", "Dy = 2x − 2"},
        MathCase{"digits_and_signs_raised", "$10^{-7}$", "10⁻⁷"},
        MathCase{"letters_after_a_caret", "$e^{ix}$ $a^b$", "e^(ix) a^b"},
        MathCase{"subscript_digits_lowered", "$x_1$", "x₁"},
        MathCase{"empty_columns_stay_labels", " $To1:$       $To2:$   ", "To1:, To2:"},
        MathCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvik
