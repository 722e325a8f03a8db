/*
 * Feeds short texts with dollar-delimited math to math_rich_text and compares the rich text it
 * returns character for character. Between paired dollars letters turn italic, a caret or
 * underscore raises or lowers the character or braced group after it, and spaces vanish. Outside
 * them only markup characters and newlines are changed.
 */
#include "figure_fixture.h"
#include "figure/math_text.h"
#include <gtest/gtest.h>

namespace orvik {
namespace {

struct MathCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    const char* rich;
};

class MathRichText : public ::testing::TestWithParam<MathCase> {};

TEST_P(MathRichText, Converts)
{
    // The comparison is exact, so the grouping of tags counts too: "$a b$" must give one italic
    // run "ab", not two runs side by side.
    EXPECT_EQ(math_rich_text(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().rich));
}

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

} // namespace
} // namespace orvik
